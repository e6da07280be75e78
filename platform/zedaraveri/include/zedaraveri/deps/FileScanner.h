#pragma once

#include <zedaraveri/deps/FileScan.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace deps
{

// Reads one file of the project once and finds its references (GuidScanner). Small files and
// world and node files are read whole, so that their JSON can be read too (the nodes, a
// material's parent); larger files are read in blocks, asking between blocks whether to go on.
class FileScanner
{
public:
	// Files up to this size are read whole; a world or node file up to MAX_NODES_FILE_SIZE.
	static const qint64 WHOLE_FILE_SIZE = 1 << 20;
	static const qint64 MAX_NODES_FILE_SIZE = qint64(256) << 20;
	static const int BLOCK_SIZE = 1 << 20;

	// keepGoing, when set, is asked between blocks; false stops the read and scan returns false.
	// A file that cannot be read gives true and a scan with its error.
	static bool scan(const QString &path, bool wantNodes, const std::function<bool()> &keepGoing, FileScan *scan);

	// The nodes of a world or node file's JSON ({"nodes": [{"id", "name", ...}]}); false when the
	// text is no such document. Each node's references are searched in all of its string values.
	static bool readNodes(const QByteArray &json, Orvanta::Vector<NodeScan> *nodes);
	// The top-level "parent" reference of a JSON object; empty when there is none.
	static Orvanta::OGUID readParent(const QByteArray &json);
	// World and node files carry nodes.
	static bool holdsNodes(const QString &path);
};

} // namespace deps
