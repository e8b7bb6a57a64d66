const MOUSE = -1;

/** Tells the game about the mouse and the fingers, and keeps the browser from acting on them itself. */
export function forwardPointer(canvas, game, Pointer) {
    const post = (kind, event) => {
        const x = event.offsetX * canvas.width / canvas.clientWidth;
        const y = event.offsetY * canvas.height / canvas.clientHeight;
        game.postPointer(kind, x, y, event.pointerType === 'mouse' ? MOUSE : event.pointerId & 0x7FFFFFFF);
    };
    canvas.addEventListener('pointerdown', event => {
        if (event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
        window.focus();
        post(Pointer.Press, event);
    });
    canvas.addEventListener('pointermove', event => post(Pointer.Move, event));
    canvas.addEventListener('pointerup', event => post(Pointer.Release, event));
    canvas.addEventListener('pointerleave', event => event.pointerType === 'mouse' && post(Pointer.Leave, event));
    canvas.addEventListener('pointercancel', () => game.postInterrupt());
    window.addEventListener('blur', () => game.postInterrupt());

    // These would scroll, zoom, open a menu, or take the focus from the keyboard's field.
    for (const type of ['touchstart', 'touchmove', 'mousedown', 'contextmenu', 'gesturestart']) {
        canvas.addEventListener(type, event => event.cancelable && event.preventDefault(), {passive: false});
    }
}
