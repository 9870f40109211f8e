// Reads the PNG pictures Chromium takes of the page (8-bit RGB or RGBA, not interlaced) into
// pixels, for the tests that look at what a control draws.
import { inflateSync } from "node:zlib";

/// The picture's width, height and pixels as 0xRRGGBB, row by row.
export function decodePng(png) {
    let at = 8;
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at);
        const type = png.toString("latin1", at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colour, , , interlace] = body.subarray(8, 13);
            channels = { 2: 3, 6: 4 }[colour];
            if (depth !== 8 || channels === undefined || interlace !== 0) {
                throw new Error(`a PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
            }
        } else if (type === "IDAT") {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const upLeft = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            let predicted = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predicted = left;
                    break;
                case 2:
                    predicted = up;
                    break;
                case 3:
                    predicted = (left + up) >> 1;
                    break;
                case 4: {
                    const p = left + up - upLeft;
                    const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
                    predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
                    break;
                }
                default:
                    throw new Error(`a PNG row filter ${filter}`);
            }
            rows[y * stride + x] = (line[x] + predicted) & 0xff;
        }
    }
    const pixels = new Array(width * height);
    for (let i = 0; i < width * height; ++i) {
        const o = i * channels;
        pixels[i] = (rows[o] << 16) | (rows[o + 1] << 8) | rows[o + 2];
    }
    return { width, height, pixels };
}
