import {cbc} from '@noble/ciphers/aes.js';

export {sha256} from '@noble/hashes/sha2.js';

export function aesEncrypt(key, iv, bytes) {
    return cbc(key, iv).encrypt(bytes);
}

export function randomBytes(count) {
    return crypto.getRandomValues(new Uint8Array(count));
}
