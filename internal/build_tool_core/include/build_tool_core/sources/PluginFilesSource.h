#pragma once

#include <build_tool_core/pipeline/FilesSource.h>
#include <build_tool_core/sources/BinaryNaming.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

namespace build
{

// One engine plugin of the project: its folders below the source and target roots, and the base
// name of its library ("OrvantaSteam_plugin").
struct PluginRecord
{
	QString source_dir;
	QString target_dir;
	QString base_name;
};

// The libraries of the project's engine plugins and the files each of them depends on. A missing
// plugin or dependency is only a warning: the build goes on without it.
class PluginFilesSource : public FilesSource
{
	Q_DECLARE_TR_FUNCTIONS(PluginFilesSource)

public:
	PluginFilesSource(const BinaryNaming &naming, const QString &source_root, const QString &target_root,
		QVector<PluginRecord> plugins);
	~PluginFilesSource() override;

	bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) override;

	// The files a plugin needs beside its library, by its short name, for the naming's system and
	// flavour; none for a plugin without any.
	static QStringList dependencies(const QString &short_name, const BinaryNaming &naming);

private:
	// False only when a folder the plugin carries cannot be read.
	bool add_plugin(const PluginRecord &record, FileList &out) const;

	BinaryNaming naming_;
	QString source_root_;
	QString target_root_;
	QVector<PluginRecord> plugins_;
};

} // namespace build
