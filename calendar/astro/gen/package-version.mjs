// "name version" of an installed npm package, found from one of its modules.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export function packageVersion(specifier) {
  const entry = fileURLToPath(import.meta.resolve(specifier));
  for (let dir = dirname(entry); ; dir = dirname(dir)) {
    try {
      const pkg = JSON.parse(readFileSync(join(dir, 'package.json'), 'utf8'));
      if (pkg.name && pkg.version) return `${pkg.name} ${pkg.version}`;
    } catch {
      // not the package root yet
    }
    if (dirname(dir) === dir) throw new Error(`no package.json above ${entry}`);
  }
}
