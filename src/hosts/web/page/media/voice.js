/** A clip that comes no later than this is still played from its start. */
const FORGIVEN_DELAY = 0.4;

const now = () => performance.now() / 1000;

/** One playing of a clip. Its time runs from the moment it is asked for, so a late sound joins in where it belongs. */
export class Voice {
    isStopped = false;

    #volume;
    #loop;
    #startedAt = now();
    #pausedAt = null;
    #buffer = null;
    #gain = null;
    #source = null;

    constructor(volume, loop) {
        this.#volume = volume;
        this.#loop = loop;
    }

    connect(context, buffer) {
        if (this.isStopped) return;
        this.#buffer = buffer;
        this.#gain = new GainNode(context, {gain: this.#volume});
        this.#gain.connect(context.destination);
        if (this.#pausedAt !== null) return;
        if (now() - this.#startedAt < FORGIVEN_DELAY) this.#startedAt = now();
        this.#start();
    }

    setVolume(volume) {
        this.#volume = volume;
        if (this.#gain) this.#gain.gain.value = volume;
    }

    setPaused(paused) {
        if (paused === (this.#pausedAt !== null)) return;
        if (paused) {
            this.#pausedAt = now();
            this.#source?.stop();
        } else {
            this.#startedAt += now() - this.#pausedAt;
            this.#pausedAt = null;
            if (this.#buffer) this.#start();
        }
    }

    stop() {
        this.isStopped = true;
        this.#source?.stop();
        this.#gain?.disconnect();
    }

    #start() {
        const elapsed = now() - this.#startedAt;
        this.#source = new AudioBufferSourceNode(this.#gain.context, {buffer: this.#buffer, loop: this.#loop});
        this.#source.connect(this.#gain);
        this.#source.start(0, this.#loop ? elapsed % this.#buffer.duration : elapsed);
    }
}
