#pragma once

#include "ContentFixture.h"

#include <zedaraveri/core/ProgressListener.h>

#include <Orvanta/OGUID.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace export_testing
{

using content_testing::assetRecord;
using content_testing::guid;

// "guid://" and the text of guid(n).
QString guidPath(uint32_t n);

// The build's content project, with an "out" folder beside the project for the packages.
class ExportProject : public content_testing::ProjectFixture
{
public:
	ExportProject();

	// An asset file of the data folder registered under id, with a meta file of its own ("meta of
	// <relative>") unless with_meta is false; returns its absolute path.
	QString addAssetFile(const QString &relative, const Orvanta::OGUID &id, const QByteArray &content,
		bool with_meta = true);
	// A file of the project folder; returns its absolute path.
	QString addProjectFile(const QString &relative, const QByteArray &content);
	QString out(const QString &name) const;
	// Every entry of the out folder, hidden ones too, sorted.
	QStringList outFiles() const;
};

// Keeps every report; answers "stop" to the report of value stop_at.
class RecordingListener : public core::ProgressListener
{
public:
	explicit RecordingListener(int stop = -1) : stop_at(stop) {}
	bool setValue(int maximum, int value) override
	{
		values.emplace_back(maximum, value);
		return value != stop_at;
	}
	bool isInterrupted() const override { return false; }
	void setDescription(const QString &) override {}

	int stop_at;
	std::vector<std::pair<int, int>> values;
};

// A package as lines that compare well: one per asset ("asset <path> id=<n> source=<n> parent=<n>
// descendants=<n,...> used=<n,...> data=<bytes> meta=<bytes>", GUIDs by their last word, lists
// sorted, "-" for none), then one per plain file ("file <name> <bytes>"). "load failed" when it
// cannot be loaded.
QStringList describePackage(const QString &path);

} // namespace export_testing
