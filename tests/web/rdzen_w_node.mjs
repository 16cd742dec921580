// The page's module in node, as the worker takes it: a fresh instance for
// each press, and texts into and out of its memory (UTF-8, a C string out).
export function instancja(modul) {
    const r = new WebAssembly.Instance(modul, { strona: { postep() {} } }).exports;
    r._initialize();
    return r;
}

export function do_pamieci(r, tekst) {
    const bajty = new TextEncoder().encode(tekst);
    const p = r.strona_pamiec(bajty.length);
    new Uint8Array(r.memory.buffer, p, bajty.length).set(bajty);
    return [p, bajty.length];
}

export function tekst(r, p) {
    const pamiec = new Uint8Array(r.memory.buffer);
    let k = p;
    while (pamiec[k] !== 0)
        ++k;
    return new TextDecoder().decode(pamiec.subarray(p, k));
}
