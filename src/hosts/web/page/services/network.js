// Requests to the backend, and pages opened beside the game.

/** Browsers refuse more than 64 kB of requests that outlive their page. */
const LONGEST_FAREWELL = 30000;

/** Resolves to {status, body}, or to {error} when no answer came. */
export async function send(method, address, headers, body) {
    try {
        if (new URL(address).hostname.endsWith('.invalid')) return {error: 'No backend is configured'};
        const keepalive = new Blob([body ?? '']).size < LONGEST_FAREWELL;
        const response = await fetch(address, {method, headers, body, keepalive, cache: 'no-store', redirect: 'error'});
        return {status: response.status, body: await response.text()};
    } catch (error) {
        return {error: String(error.message)};
    }
}

export function isOnline() {
    return navigator.onLine;
}

export function isCellular() {
    return navigator.connection?.type === 'cellular';
}

export function openPage(address) {
    try {
        window.open(address, '_blank', 'noopener');
    } catch (error) {
        console.warn(`Cannot open a page: ${error.message}`);
    }
}
