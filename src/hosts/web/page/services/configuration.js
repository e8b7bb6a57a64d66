import {request} from './download.js';

/** The site's config.json, which docs/web.md describes. */
export async function readConfiguration() {
    const response = await request('config.json');
    const configuration = await response.json();
    // The page counts as local only where the development backend serves it; a plain file server has no accounts.
    const localHost = response.headers.has('Quillaby-Backend') ? location.host : 'local.quillaby.invalid';
    return {...configuration, settings: {QUILLABY_LOCAL_HOST: localHost, ...configuration.settings}};
}
