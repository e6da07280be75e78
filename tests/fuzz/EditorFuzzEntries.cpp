#include "FuzzEntries.h"
#include "ScratchFile.h"
#include "SealedInput.h"

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/as/AssetDatabase.h>
#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/sh/Preset.h>

#include <as/MeshFromObj.h>
#include <controls/WorldFileWriter.h>

#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/executables/CsprojEdits.h>

#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/World.h>
#include <Orvanta/Xml.h>

#include <Orvanta/WorldFile.h>

#include <QByteArray>
#include <QVariant>

#include <cstdlib>

namespace
{

QByteArray bytes_of(const uint8_t *data, size_t size)
{
	return QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

// What a reader accepted must survive the editor's next step (its own writer, or the reader of
// what an import made); a breach ends the run like a crash, so the fuzzer keeps the input.
void require(bool condition)
{
	if (!condition)
		std::abort();
}

} // namespace

int read_settings_file(const uint8_t *data, size_t size)
{
	const ScratchFile file(data, size, ".ini");
	const ConfigFile config(QString::fromStdString(file.path()));
	for (const QString &key : config.keys())
	{
		config.getVariant(key);
		config.getString(key, QString());
		config.getInt(key, 0);
		config.getBool(key, false);
		config.getDouble(key, 0.0);
	}
	return config.errorString().isEmpty() ? 1 : 0;
}

int read_sidecar(const uint8_t *data, size_t size)
{
	const QByteArray bytes = bytes_of(data, size);
	int accepted = 0;
	as::MetaData meta;
	if (as::MetaFile::read(bytes, &meta, nullptr))
	{
		as::MetaData again;
		require(as::MetaFile::read(as::MetaFile::write(meta), &again, nullptr));
		accepted = 1;
	}
	as::RuntimeMetaData runtime;
	if (as::MetaFile::read(bytes, &runtime, nullptr))
	{
		as::RuntimeMetaData again;
		require(as::MetaFile::read(as::MetaFile::write(runtime), &again, nullptr));
		accepted = 1;
	}
	return accepted;
}

namespace
{

int read_index(const QByteArray &bytes)
{
	const QString root = QStringLiteral("/project/data/");
	as::AssetDatabase database;
	if (!as::AssetIndex::read(bytes, root, &database, nullptr))
		return 0;
	as::AssetDatabase again;
	require(as::AssetIndex::read(as::AssetIndex::write(database), root, &again, nullptr));
	require(again.assetCount() == database.assetCount());
	return 1;
}

} // namespace

int read_scan_index(const uint8_t *data, size_t size)
{
	const QByteArray bytes = bytes_of(data, size);
	const QByteArray sealedBytes = QByteArray::fromStdString(sealed::scan_index(bytes.toStdString()));
	if (sealedBytes != bytes)
		read_index(sealedBytes);
	return read_index(bytes);
}

int read_shortcut_preset(const uint8_t *data, size_t size)
{
	sh::Preset preset;
	return sh::Preset::fromJson(bytes_of(data, size), QStringLiteral("fuzz.preset"), &preset, nullptr) ? 1 : 0;
}

int import_obj(const uint8_t *data, size_t size)
{
	QByteArray mesh;
	if (!as::MeshFromObj::convert(bytes_of(data, size), QStringLiteral("fuzz"), &mesh, nullptr))
		return 0;
	// The runtime an import writes is what the engine then loads.
	Orvanta::Mesh engineMesh;
	require(engineMesh.parse(mesh.toStdString(), "fuzz.mesh"));
	return 1;
}

int read_project_file(const uint8_t *data, size_t size)
{
	const ScratchFile file(data, size, ".project");
	const QString path = QString::fromStdString(file.path());
	const QJsonDocument document = build::read_json_file(path);
	if (document.isNull())
		return 0;
	return build::ProjectInfo::from_json(document.object(), path) ? 1 : 0;
}

int read_world_file(const uint8_t *data, size_t size)
{
	const std::string text(reinterpret_cast<const char *>(data), size);
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	Orvanta::String error;
	const bool accepted = Orvanta::WorldFile::read(text, nodes, error);
	// Loaded, then saved over its own file, the world reads back with the same nodes.
	const ScratchFile file(data, size, ".world");
	if (Orvanta::World::load(file.path().c_str()))
	{
		const QByteArray saved = WorldFileWriter::write(bytes_of(data, size));
		Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> again;
		require(Orvanta::WorldFile::read(saved.toStdString(), again, error));
		require(again.size() == Orvanta::World::getNumNodes());
		Orvanta::World::unload();
	}
	return accepted ? 1 : 0;
}

int read_csproj(const uint8_t *data, size_t size)
{
	const ScratchFile file(data, size, ".csproj");
	const Orvanta::Ptr<Orvanta::Xml> project = Orvanta::Xml::create();
	if (!project->load(file.path().c_str(), true))
		return 0;
	// What a build asks of a C# project for each flavour, and the edits it makes before publishing.
	const QStringList configurations = build::csproj_configurations(*project);
	for (const bool non_debug : {true, false})
		for (const build::Precision precision : {build::Precision::Double, build::Precision::Float})
		{
			const QString chosen = build::choose_csproj_configuration(configurations, non_debug, precision);
			if (!chosen.isEmpty())
				build::csproj_assembly_name(*project, chosen);
		}
	build::remove_post_build_target(*project);
	build::set_application_icon(*project, QStringLiteral("/tmp/ico_file1.ico"));
	// The edited copy the .NET tool gets reads back with the same configurations.
	const uint8_t nothing = 0;
	const ScratchFile copy(&nothing, 0, ".csproj");
	require(project->save(copy.path().c_str(), true, "\t"));
	const Orvanta::Ptr<Orvanta::Xml> again = Orvanta::Xml::create();
	require(again->load(copy.path().c_str(), true));
	require(build::csproj_configurations(*again) == configurations);
	return 1;
}
