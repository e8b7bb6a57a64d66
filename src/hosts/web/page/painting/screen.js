import {Drawing} from './artwork.js';

/** A cursor goes with the screen, whatever the window's size. */
const CURSOR_PIXELS_PER_UNIT = 72;

/** The canvas as a window: its size, its cursor and the full screen. */
export class Screen {
    #canvas;
    #pictures;
    #cursors = new Map();
    #wantedCursor = null;

    constructor(canvas, pictures) {
        this.#canvas = canvas;
        this.#pictures = pictures;
    }

    /** Reports the size in the display's own pixels, now and whenever the window is resized, turned or zoomed. */
    watchSize(report) {
        const measure = () => {
            const {width, height} = this.#canvas.getBoundingClientRect();
            report(...[width, height].map(length => Math.max(Math.round(length * devicePixelRatio), 1)));
        };
        const watchDensity = () => {
            measure();
            matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', watchDensity, {once: true});
        };
        new ResizeObserver(measure).observe(this.#canvas);
        watchDensity();
    }

    hasFocus() {
        return document.hasFocus();
    }

    isFullScreen() {
        return Boolean(document.fullscreenElement);
    }

    setFullScreen(wanted) {
        if (wanted === this.isFullScreen()) return;
        const change = wanted ? document.documentElement.requestFullscreen?.() : document.exitFullscreen();
        change?.catch(error => console.warn(`No full screen: ${error.message}`));
    }

    /** The size and the hot spot are in world units. */
    async setCursor(path, ...measures) {
        this.#wantedCursor = path;
        if (!this.#cursors.has(path)) this.#cursors.set(path, this.#drawCursor(path, measures));
        const cursor = await this.#cursors.get(path);
        if (this.#wantedCursor === path) this.#canvas.style.cursor = cursor;
    }

    resetCursor() {
        this.#wantedCursor = null;
        this.#canvas.style.cursor = '';
    }

    async #drawCursor(path, measures) {
        const [width, height, x, y] = measures.map(units => Math.round(units * CURSOR_PIXELS_PER_UNIT));
        const picture = Object.assign(document.createElement('canvas'), {width, height});
        const pen = picture.getContext('2d');
        pen.scale(width, height);
        new Drawing(await this.#pictures.load(path)).draw(pen);
        return `url(${picture.toDataURL()}) ${x} ${y}, auto`;
    }
}
