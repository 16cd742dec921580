// The page's elements, by their ids in strona.html.
export const $ = id => document.getElementById(id);
