// The reference beside treemap_bench: d3-hierarchy's squarified treemap (Debian's
// node-d3-hierarchy) over the same items, grouped the same three ways: flat, by key, by folder.
// Times hierarchy().sum().sort() and treemap().tile(treemapSquarify) of the unit square, median of
// the runs; builds the nested input untimed. Prints "layout<TAB>items<TAB>median ms<TAB>mean aspect".
// Usage: node treemap_d3.js <items-N.tsv>... [--runs N]
'use strict';

const fs = require('fs');
const d3 = require(process.env.D3_HIERARCHY || '/usr/share/nodejs/d3-hierarchy');

function readItems(file) {
  const items = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (!line) continue;
    const [weight, key, path] = line.split('\t');
    items.push({ weight: Number(weight), key: Number(key), path });
  }
  return items;
}

function flat(items) {
  return { children: items };
}

function byKey(items) {
  const groups = new Map();
  for (const item of items) {
    if (!groups.has(item.key)) groups.set(item.key, { children: [] });
    groups.get(item.key).children.push(item);
  }
  return { children: [...groups.values()] };
}

function byFolder(items) {
  const root = { children: [], folders: new Map() };
  for (const item of items) {
    const parts = item.path.split('/');
    let node = root;
    for (const part of parts.slice(0, -1)) {
      if (!node.folders.has(part)) {
        const child = { children: [], folders: new Map() };
        node.folders.set(part, child);
        node.children.push(child);
      }
      node = node.folders.get(part);
    }
    node.children.push(item);
  }
  return root;
}

function layOut(data) {
  const root = d3.hierarchy(data)
    .sum((d) => (d.children ? 0 : d.weight))
    .sort((a, b) => b.value - a.value);
  d3.treemap().tile(d3.treemapSquarify).size([1, 1])(root);
  return root;
}

function meanAspect(root) {
  let sum = 0;
  let count = 0;
  for (const leaf of root.leaves()) {
    const w = leaf.x1 - leaf.x0;
    const h = leaf.y1 - leaf.y0;
    if (!(w > 0 && h > 0)) continue;
    sum += Math.max(w / h, h / w);
    count += 1;
  }
  return count ? sum / count : 0;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const args = process.argv.slice(2);
let runs = 5;
const files = [];
for (let i = 0; i < args.length; i += 1) {
  if (args[i] === '--runs') runs = Math.max(1, Number(args[(i += 1)]));
  else files.push(args[i]);
}
if (!files.length) {
  process.stderr.write('usage: node treemap_d3.js <items-N.tsv>... [--runs N]\n');
  process.exit(2);
}

for (const file of files) {
  const items = readItems(file);
  for (const [name, build] of [['default', flat], ['key', byKey], ['dir', byFolder]]) {
    const data = build(items);
    const times = [];
    let root = null;
    for (let run = 0; run < runs; run += 1) {
      const start = process.hrtime.bigint();
      root = layOut(data);
      times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    process.stdout.write(`${name}\t${items.length}\t${median(times).toFixed(2)}\t${meanAspect(root).toFixed(3)}\n`);
  }
}
