// The maker's website: the one place its address is written. The string tables quote it and
// the about view's link points at it; the host hands such links to the system browser.
export const MAKER_SITE_URL = 'https://vormelt.example/';
export const MAKER_SITE_ADDRESS = new URL(MAKER_SITE_URL).host;

/** Points every element marked `data-maker-site` at the maker's website. */
export function bindMakerSiteLinks(root) {
  for (const link of root.querySelectorAll('a[data-maker-site]')) link.href = MAKER_SITE_URL;
}
