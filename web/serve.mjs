// Serves the built page on the loopback address only, for a browser on the same machine.
// Usage: node web/serve.mjs [FOLDER] [PORT]   (default build-web, 8080; port 0 takes a free one)
// Prints "serving http://127.0.0.1:PORT/" once it listens. Text, JavaScript, WebAssembly and the
// packed assets go out gzip-compressed to a browser that takes it.
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {extname, join, resolve, sep} from "node:path";
import {gzipSync} from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".png": "image/png",
  ".css": "text/css; charset=utf-8",
};
const kCompressed = new Set([".html", ".js", ".mjs", ".wasm", ".data", ".json", ".css"]);

export function startServer(folder, port = 0) {
  const root = resolve(folder);
  const zipped = new Map();  // path -> {mtimeMs, body}
  const server = createServer(async (request, response) => {
    try {
      if (request.method !== "GET" && request.method !== "HEAD") {
        response.writeHead(405).end();
        return;
      }
      const url = new URL(request.url, "http://127.0.0.1");
      let path = resolve(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) {
        response.writeHead(403).end();
        return;
      }
      let info = await stat(path);
      if (info.isDirectory()) {
        path = join(path, "index.html");
        info = await stat(path);
      }
      const type = kTypes[extname(path)] || "application/octet-stream";
      const headers = {"Content-Type": type, "Cache-Control": "no-cache"};
      let body;
      if (kCompressed.has(extname(path)) && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
        let entry = zipped.get(path);
        if (!entry || entry.mtimeMs !== info.mtimeMs) {
          entry = {mtimeMs: info.mtimeMs, body: gzipSync(await readFile(path))};
          zipped.set(path, entry);
        }
        body = entry.body;
        headers["Content-Encoding"] = "gzip";
      } else {
        body = await readFile(path);
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === "ENOENT" ? 404 : 500).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await startServer(process.argv[2] || "build-web", Number(process.argv[3] ?? 8080));
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
}
