#pragma once

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/MetaFile.h>

#include <Orvanta/OGUID.h>

#include <QJsonObject>
#include <QString>
#include <QVector>

namespace as
{

class FileReader;
class FileWriter;

// One asset to import: its file, its identity and the runtimes its sidecar listed before.
struct ImportRequest
{
	QString root; // the data folder, ending with '/'
	QString relativePath;
	AssetType type = ASSET_TYPE_UNKNOWN;
	Orvanta::OGUID assetGuid;
	Collection params;
	// Runtimes of an earlier import: their GUIDs are kept, so references to them stay valid.
	QVector<MetaRuntime> previous;
	bool gpuCompression = true;
};

struct ImportOutcome
{
	QVector<MetaRuntime> runtimes;
	// False when the file's content is not what its type needs (the asset is then blocked).
	bool valid = true;
	QString error;
};

// Checks an asset's content and writes its generated runtimes (each with its sidecar) under the
// data folder's ".runtimes". Runtimes of the earlier import that are no longer produced are deleted.
// Safe to call from a worker thread; it touches nothing but the asset's own runtime files.
class AssetImporter
{
public:
	// Runtime files are written through writer (at once, or in a scan's batch).
	AssetImporter(const FileReader &reader, FileWriter &writer) : reader_(reader), writer_(writer) {}

	ImportOutcome import(const ImportRequest &request) const;
	// Whether the type has generated runtimes at all (a texture, a model, a material graph).
	static bool hasGeneratedRuntimes(AssetType type);

private:
	bool readSource(const ImportRequest &request, QByteArray *bytes, ImportOutcome *outcome) const;
	bool writeRuntime(const ImportRequest &request, MetaRuntime runtime, const QByteArray &bytes,
		ImportOutcome *outcome) const;
	void importTexture(const ImportRequest &request, ImportOutcome *outcome) const;
	void importModel(const ImportRequest &request, ImportOutcome *outcome) const;
	void importMaterialGraph(const ImportRequest &request, ImportOutcome *outcome) const;
	void validateCSharp(const ImportRequest &request, ImportOutcome *outcome) const;
	void validateJson(const ImportRequest &request, ImportOutcome *outcome) const;
	bool readJsonObject(const ImportRequest &request, QByteArray *bytes, QJsonObject *object,
		ImportOutcome *outcome) const;
	// A mesh's "animations" become secondary ".anim" runtimes.
	void importMesh(const ImportRequest &request, ImportOutcome *outcome) const;
	void validateMeshAnimation(const ImportRequest &request, ImportOutcome *outcome) const;
	void removeStaleRuntimes(const ImportRequest &request, const ImportOutcome &outcome) const;

	const FileReader &reader_;
	FileWriter &writer_;
};

} // namespace as
