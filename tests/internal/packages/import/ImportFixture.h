#pragma once

#include "FolderListing.h"

#include "QtPrinters.h"
#include "TestProject.h"

#include <packages/Package.h>
#include <packages/PackageImporter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/ProgressListener.h>

#include <Orvanta/OGUID.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A real project folder with the engine's file system on its data folder and, when asked, an asset
// manager over it (watcher off, as during an import), plus packages written outside it.
struct ImportFixture
{
	ImportFixture();
	~ImportFixture();
	// Starts an asset manager over what the data folder holds now; importers built afterwards test
	// GUIDs against it.
	void open_manager();

	struct Asset
	{
		QString path; // "/data/..."
		Orvanta::OGUID id;
		Orvanta::OGUID source_runtime_id; // the id when empty
		Orvanta::Vector<Orvanta::OGUID> descendants;
		QByteArray data;
		QByteArray meta;
	};
	// A package the writer makes, loaded for the import.
	std::unique_ptr<pkg::Package> package(const std::vector<Asset> &assets,
		const std::vector<std::pair<QString, QByteArray>> &files = {});
	// A package with exactly these archive entries, for names the writer refuses.
	std::unique_ptr<pkg::Package> crafted(const std::vector<std::pair<std::string, std::string>> &entries);

	pkg::PackageImporter importer() const;
	QString project_dir() const; // ends with '/'
	QString data_dir() const { return project.root(); }

	TestProject project;
	QTemporaryDir outside;
	std::unique_ptr<as::AssetManager> assets;

private:
	int packages_ = 0;
};

// A fresh GUID for each call.
Orvanta::OGUID new_guid();
// The numbers 0..count-1.
Orvanta::Vector<int> all(int count);


// The warnings logged while it lives, as the lines a console shows.
class WarningLog
{
public:
	WarningLog();
	~WarningLog();
	QStringList lines;
	// The lines that start with the text.
	QStringList starting(const QString &text) const;

private:
	static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
	QtMessageHandler previous_;
};

// Records each setValue and answers false (cancel) at the chosen call (counted from 0; -1 never).
class RecordingListener : public core::ProgressListener
{
public:
	explicit RecordingListener(int cancel_at = -1) : cancel_at_(cancel_at) {}
	bool setValue(int maximum, int value) override;
	bool isInterrupted() const override { return cancelled_; }
	void setDescription(const QString &text) override { descriptions << text; }

	std::vector<std::pair<int, int>> values;
	QStringList descriptions;

private:
	int cancel_at_;
	bool cancelled_ = false;
};

// Turns the asset migration on for as long as it lives (when on is set).
class MigrationOn
{
public:
	explicit MigrationOn(bool on = true);
	~MigrationOn();
	MigrationOn(const MigrationOn &) = delete;
	MigrationOn &operator=(const MigrationOn &) = delete;

private:
	bool on_;
};
