/** Text is shaped at this size and then scaled, so that it has the same proportions at every size. */
export const EM = 200;

const MOST_WIDTHS = 4096;

const ruler = document.createElement('canvas').getContext('2d');
const widths = new Map();

export async function addFont({family, weight}, bytes) {
    document.fonts.add(await new FontFace(family, bytes, {weight}).load());
}

export function setFont(pen, bold) {
    pen.font = `${bold ? 700 : 500} ${EM}px Grandstander, Rubik`;
    pen.textRendering = 'geometricPrecision';
    pen.textAlign = 'left';
}

export function metricsOf(line, bold) {
    setFont(ruler, bold);
    return ruler.measureText(line);
}

/** In ems. */
export function measure(line, bold) {
    const key = Number(bold) + line;
    if (widths.size >= MOST_WIDTHS) widths.clear();
    if (!widths.has(key)) widths.set(key, metricsOf(line, bold).width / EM);
    return widths.get(key);
}

const isOfCategory = pattern => codePoint => codePoint <= 0x10FFFF && pattern.test(String.fromCodePoint(codePoint));

export const isDecimalDigit = isOfCategory(/\p{Nd}/u);
export const isOtherLetter = isOfCategory(/\p{Lo}/u);
