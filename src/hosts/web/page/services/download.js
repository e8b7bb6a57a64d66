// Files of the site. The large ones are stored compressed, so that any static server sends them small.

/** Counts the bytes of several downloads towards one total. */
export class Progress {
    #received = 0;

    constructor(total, show) {
        this.total = total;
        this.show = show;
    }

    watch(stream) {
        const transform = (chunk, controller) => {
            this.#received += chunk.length;
            this.show(this.#received / this.total);
            controller.enqueue(chunk);
        };
        return stream.pipeThrough(new TransformStream({transform}));
    }
}

let isLeaving = false;
addEventListener('beforeunload', () => isLeaving = true);
addEventListener('pagehide', () => isLeaving = true);
addEventListener('pageshow', () => isLeaving = false);

/** Whether the page is being left, which cuts off its downloads through no fault of theirs. */
export function isPageLeaving() {
    return isLeaving;
}

export async function request(file) {
    const response = await fetch(file, {cache: 'no-cache'});
    if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
    return response;
}

export async function download(file, progress) {
    const {body} = await request(file);
    const bytes = await collect(progress?.watch(body) ?? body);
    // Some servers declare a .gz file as compressed, and then the browser has unpacked it already.
    const isPacked = bytes[0] === 0x1F && bytes[1] === 0x8B;
    return isPacked ? collect(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))) : bytes;
}

export function parseJson(bytes) {
    return JSON.parse(new TextDecoder().decode(bytes));
}

async function collect(stream) {
    return new Uint8Array(await new Response(stream).arrayBuffer());
}
