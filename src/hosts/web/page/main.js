// Loads the game, gives it the page's services and runs it.

import {Keyboard} from './input/keyboard.js';
import {forwardPointer} from './input/pointer.js';
import {runFrames, saveWhenHidden} from './lifecycle.js';
import {Clips} from './media/clips.js';
import {Film} from './media/film.js';
import {Speaker} from './media/speaker.js';
import {Painter} from './painting/painter.js';
import {Pictures} from './painting/pictures.js';
import {Screen} from './painting/screen.js';
import * as typography from './painting/typography.js';
import createModule from './quillaby.js';
import * as ciphers from './services/ciphers.js';
import {readConfiguration} from './services/configuration.js';
import {download, parseJson, Progress} from './services/download.js';
import * as network from './services/network.js';
import {Store} from './services/store.js';
import * as status from './status.js';

/** Downloads, side by side, all that the first screen needs. */
async function loadEssentials(contents) {
    const progress = new Progress(contents.essentialBytes, status.showProgress);
    const [module, texts] = await Promise.all([
        download('quillaby.wasm.gz', progress).then(wasmBinary => createModule({wasmBinary})),
        download('texts.json.gz', progress).then(parseJson),
        ...contents.fonts.map(async font => typography.addFont(font, await download(font.file, progress))),
    ]);
    return {module, texts};
}

async function play() {
    const [configuration, contents] =
        await Promise.all([readConfiguration(), download('contents.json').then(parseJson)]);
    const pictures = new Pictures();
    pictures.prefetch(contents.firstPictures);
    const {module, texts} = await loadEssentials(contents);

    const canvas = document.querySelector('canvas');
    const screen = new Screen(canvas, pictures);
    const painter = new Painter(canvas, pictures);
    const keyboard = new Keyboard(document.getElementById('keyboard'));
    const store = new Store();
    // Sound and video would only keep the child waiting for the pictures.
    let allowMedia;
    const mediaAllowed = new Promise(resolve => allowMedia = resolve);
    const clips = new Clips(mediaAllowed);
    const speaker = new Speaker(clips);
    const openFilm = path => new Film(path, speaker, mediaAllowed);
    const game = new module.Game({
        ciphers,
        clips,
        configuration,
        keyboard,
        network,
        openFilm,
        painter,
        screen,
        speaker,
        store,
        texts,
        typography
    });

    screen.watchSize((width, height) => game.resize(width, height));
    const trouble = game.start(configuration.scene ?? '');
    if (trouble) return status.showFailure('broken', trouble);
    if (configuration.inspectable) window.quillaby = game;

    saveWhenHidden(game, store);
    await runFrames(game);
    status.raiseCurtain();
    forwardPointer(canvas, game, module.Pointer);
    keyboard.forwardTo(game, module.Key);

    // The rest arrives while the child chooses a language.
    await pictures.prefetch(contents.pictures);
    allowMedia();
    clips.prefetch(contents.effects);
}

play().catch(error => status.showFailure('notLoaded', error.message));
