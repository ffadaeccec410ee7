// The computing engine (C++ built to WebAssembly), instantiated once for the whole
// page: every module that imports this one shares the same instance.
import createEngine from '/assets/engine/tallyfold-engine.js';

export const engine = await createEngine();
