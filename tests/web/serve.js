// Serves a built page folder on 127.0.0.1 only (static files, nothing above the folder).
//   node serve.js FOLDER [PORT]     PORT 0 (the default) takes any free port
// Prints "http://127.0.0.1:PORT/" once listening. Hidden names (the build's .cmake folder) are
// not served. Used by scripts/web --serve and the browser test.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};

function serve(root, port, onListening) {
  root = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    if (rel.split('/').some((part) => part.startsWith('.'))) {
      res.writeHead(404).end();
      return;
    }
    const file = path.resolve(root, '.' + rel);
    // Only files inside the folder, never through a link out of it.
    let real;
    try {
      real = fs.realpathSync(file);
    } catch (e) {
      res.writeHead(404).end();
      return;
    }
    if (real !== root && !real.startsWith(root + path.sep)) {
      res.writeHead(404).end();
      return;
    }
    fs.stat(real, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': types[path.extname(real)] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') return res.end();
      fs.createReadStream(real).pipe(res);
    });
  });
  server.listen(port, '127.0.0.1', () => onListening(server, `http://127.0.0.1:${server.address().port}/`));
  return server;
}

module.exports = {serve};

if (require.main === module) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve.js FOLDER [PORT]');
    process.exit(2);
  }
  serve(root, Number(port || 0), (server, url) => console.log(url));
}
