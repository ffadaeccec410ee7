// A minimal W3C WebDriver client over fetch: just what the app tests use.
// Every request carries its own time limit, so a stuck driver fails a test
// instead of hanging it.

export class WebDriverError extends Error {
  constructor(command, status, value) {
    super(`${command}: ${value?.error ?? `HTTP ${status}`}${value?.message ? ` (${value.message})` : ''}`);
    this.error = value?.error;
  }
}

async function call(baseUrl, method, path, body, timeoutMs) {
  const response = await fetch(new URL(path, baseUrl), {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(timeoutMs),
  });
  const { value } = await response.json();
  if (!response.ok) throw new WebDriverError(`${method} ${path}`, response.status, value);
  return value;
}

export class Session {
  constructor(baseUrl, id) {
    this.baseUrl = baseUrl;
    this.id = id;
  }

  #command(method, path, body, timeoutMs = 30_000) {
    return call(this.baseUrl, method, `/session/${this.id}${path}`, body, timeoutMs);
  }

  /** Runs `script` (a function body) in the page and gives back its return value. */
  execute(script, ...args) {
    return this.#command('POST', '/execute/sync', { script, args });
  }

  /**
   * Runs an async function body in the page; its resolved value comes back, a rejection
   * comes back as { error: message }.
   */
  executeAsync(body, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
        .then(done, (error) => done({ error: String(error?.message ?? error) }));`;
    return this.#command('POST', '/execute/async', { script, args });
  }

  setScriptTimeout(ms) {
    return this.#command('POST', '/timeouts', { script: ms });
  }

  /** The page area as PNG bytes. */
  async screenshot() {
    return Buffer.from(await this.#command('GET', '/screenshot'), 'base64');
  }

  delete() {
    return this.#command('DELETE', '', undefined, 20_000);
  }
}

export async function driverReady(baseUrl) {
  try {
    return (await call(baseUrl, 'GET', '/status', undefined, 2_000))?.ready === true;
  } catch {
    return false;
  }
}

export async function newSession(baseUrl, capabilities, timeoutMs = 60_000) {
  const value = await call(baseUrl, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } }, timeoutMs);
  return new Session(baseUrl, value.sessionId);
}
