// The engine's one load, started by the entry module. Anything that imports the engine
// is imported only after this has settled: WebKit can hand a second importer that
// overlaps a module's top-level await that module's bindings still uninitialised.
export const engineLoaded = import('./engine.js');
