// The page's tests in Debian's chromium, headless, driven by Playwright (no
// browser of Playwright's own is ever downloaded). Two projects: the single
// file opened from disk with every request blocked, and the served folder.
import os from 'node:os';
import { defineConfig } from '@playwright/test';
import { przegladarka } from './pomocnicze.mjs';

export default defineConfig({
    testDir: '.',
    testMatch: /przypadki_.*\.mjs/,
    timeout: 180000,
    expect: { timeout: 30000 },
    fullyParallel: true,
    // A browser a core this process may run on (not every core of the
    // machine: under taskset or a container's limit those are fewer), at most
    // four: more on a small machine only makes the page's own frames wait for
    // the processor.
    workers: Math.max(1, Math.min(4, os.availableParallelism())),
    reporter: [['list']],
    outputDir: process.env.QUORVEL_WYNIKI_TESTOW || '../../build/web/wyniki-testow',
    use: {
        headless: true,
        acceptDownloads: true,
        launchOptions: przegladarka(),
        viewport: { width: 1280, height: 900 },
        locale: 'pl-PL',
    },
    projects: [
        { name: 'plik', use: { tryb: 'plik' } },
        { name: 'serwer', use: { tryb: 'serwer' } },
    ],
});
