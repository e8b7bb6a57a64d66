/** In the order of `Video::State`. */
const State = {
    LOADING: 0,
    FAILED: 1,
    READY: 2,
    PLAYING: 3,
    ENDED: 4
};

/** A muted video, which any browser lets a page play, with its sound from the speaker. */
export class Film {
    state = State.LOADING;
    element = document.createElement('video');

    #speaker;
    #voice = null;
    #closing = new AbortController();

    /** It begins to load when the promise `allowed` resolves. */
    constructor(path, speaker, allowed) {
        this.#speaker = speaker;
        this.#on(this.element, 'loadedmetadata', () => this.state = State.READY);
        this.#on(this.element, 'error', () => this.state = State.FAILED);
        this.#on(this.element, 'ended', () => this.state = State.ENDED);
        Object.assign(this.element, {muted: true, playsInline: true, preload: 'auto'});
        allowed.then(() => {
            if (!this.#closing.signal.aborted) this.element.src = `sound/${path}.webm`;
        });
    }

    aspect() {
        return this.element.videoWidth / this.element.videoHeight || 1;
    }

    pictureNumber() {
        return this.element.readyState < HTMLMediaElement.HAVE_CURRENT_DATA ? -1 :
                                                                              Math.floor(this.element.currentTime * 60);
    }

    /** The sound waits whenever the picture does. */
    play(clip, volume) {
        this.state = State.PLAYING;
        this.#voice = clip && this.#speaker.play(clip, volume, false);
        this.#voice?.setPaused(true);
        this.#on(this.element, 'playing', () => this.#voice?.setPaused(false));
        this.#on(this.element, 'waiting', () => this.#voice?.setPaused(true));
        this.#on(document, 'visibilitychange', () => document.hidden ? this.element.pause() : this.#roll());
        this.#roll();
    }

    /** A film on the page keeps its last picture there until the painter takes it away, while the next scene loads. */
    close() {
        this.#closing.abort();
        this.#voice?.stop();
        this.element.pause();
        const release = () => {
            this.element.removeAttribute('src');
            this.element.load();
        };
        if (!this.element.isConnected) return release();
        const watch = new MutationObserver(() => {
            if (this.element.isConnected) return;
            watch.disconnect();
            release();
        });
        watch.observe(this.element.parentNode, {childList: true});
    }

    #roll() {
        this.element.play().catch(error => {
            if (error.name !== 'AbortError') this.state = State.FAILED;
        });
    }

    #on(target, type, listener) {
        target.addEventListener(type, listener, {signal: this.#closing.signal});
    }
}
