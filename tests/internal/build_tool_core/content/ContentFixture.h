#pragma once

#include "TempFolder.h"

#include <build_tool_core/content/AssetPathExaminer.h>

#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <initializer_list>
#include <memory>

namespace content_testing
{

// A GUID that reads well in a failure message: its last word is n.
Orvanta::OGUID guid(uint32_t n);

// A project folder whose data folder is the engine's: files written into it are registered with the
// engine's file system, assets and their runtimes through the editor's bridge, which build code
// reaches through EngineFileSystem::instance().
class ProjectFixture
{
public:
	ProjectFixture();
	~ProjectFixture();
	ProjectFixture(const ProjectFixture &) = delete;
	ProjectFixture &operator=(const ProjectFixture &) = delete;

	// Absolute, ending with '/'.
	QString data() const;
	QString project() const;

	// A file of the data folder under this GUID (none: not registered); with_meta writes its ".meta".
	QString addFile(const QString &relative, const Orvanta::OGUID &id, const QByteArray &content = "content",
		bool with_meta = false);
	// An asset file with its ".meta" and a generated runtime under ".runtimes/"; returns the runtime's
	// data-relative path. primary: whether it is the asset's primary runtime.
	QString addAsset(const QString &relative, const Orvanta::OGUID &asset, const Orvanta::OGUID &runtime,
		bool primary = true);
	// A file of the project's "source" folder.
	QString addSource(const QString &relative, const QByteArray &content);

	TempFolder folder;
	engine::EngineFileSystem bridge;
};

// Dependency records of a made-up project, as the walker gives them.
deps::FileDependencies assetRecord(const Orvanta::OGUID &asset, std::initializer_list<Orvanta::OGUID> uses = {},
	std::initializer_list<Orvanta::OGUID> runtimes = {}, const Orvanta::OGUID &linked = {});
deps::FileDependencies runtimeRecord(const Orvanta::OGUID &runtime, const Orvanta::OGUID &asset,
	std::initializer_list<Orvanta::OGUID> uses = {});

// A walker that gives a fixed table of records, reporting one step per record.
class TableWalker : public deps::DependenciesWalker
{
public:
	explicit TableWalker(Orvanta::Vector<deps::FileDependencies> table) : records(std::move(table)) {}
	std::unique_ptr<deps::DependenciesWalker> clone() const override { return std::make_unique<TableWalker>(*this); }
	Orvanta::Vector<deps::FileDependencies> runAllAssets(const Progress &progress) override;

	Orvanta::Vector<deps::FileDependencies> records;
	// Also reports a walk of zero files first, as a walker of an empty snapshot might.
	bool report_empty_total = false;
};

// Answers by virtual path; {1, 1} for a path it was not told about.
class PathAnswers : public build::AssetPathExaminer
{
public:
	explicit PathAnswers(QHash<QString, Answer> answers) : answers_(std::move(answers)) {}
	Answer examine(const QString &path) const override { return answers_.value(path, Answer{true, true}); }

private:
	QHash<QString, Answer> answers_;
};

} // namespace content_testing
