// Formulas in words: a speed's and the own curve's, with the names the page's
// language gives the level and the multiplier, and the place of a formula's
// fault as the page marks it. Text alone, no page element.

// A speed's formula (as the worker lists it: "2*i²*m") with i and m in
// words: [level, multiplier, highest level] as the texts' catalogue gives them.
export function wzor_szybkosci(wzor, [slowoPoziomu, slowoMnoznika]) {
    return 'XP = ' + wzor.replace(/\bi(?=[²³⁴]|\b)/g, slowoPoziomu).replace(/\bm\b/g, slowoMnoznika);
}

// The own curve's formula with its names in words: i the level, m the
// multiplier, n the highest level; the functions' names as they are.
export function wzor_krzywej(wzor, [poziom, mnoznik, najwyzszy]) {
    const slowa = new Map([['i', poziom], ['m', mnoznik], ['n', najwyzszy]]);
    return 'XP = ' + wzor.trim().replace(/[A-Za-z]+/g, nazwa => slowa.get(nazwa) ?? nazwa);
}

// The formula cut at its znak-th character (1-based, counted in characters
// as the module counts them, not in UTF-16 units): the text before it, the
// character itself (null one past the end, where something is missing there),
// the text after it, and the place (1-based) that is marked.
export function miejsce_bledu(wzor, znak) {
    const znaki = [...wzor];
    const k = Math.max(0, Math.min(znak - 1, znaki.length));
    return { przed: znaki.slice(0, k).join(''), znak: k < znaki.length ? znaki[k] : null,
             po: znaki.slice(k + 1).join(''), miejsce: k + 1 };
}
