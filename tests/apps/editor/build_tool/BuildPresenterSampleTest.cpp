#include "SampleBuild.h"

#include "build_tool/Presenter.h"

#include <build_tool_core/Options.h>
#include <build_tool_core/executor/ExecutorBuilder.h>

#include <zedaraveri/Dialogs.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

// "Create Build" on the sample project with the editor's factories: the build lands in the Build
// Folder's sub-folder named after the project, which opens, with the launcher script in it.
TEST(BuildPresenterSample, CreateBuildMakesTheProjectFolderWithItsLauncher)
{
	SampleBuild sample;
	sample.assets();
	build::UserOptions stored = sample.options;
	stored.path = sample.folder.file(QStringLiteral("builds"));
	sample.folder.write(QStringLiteral("meadow/data/.editor2/.assemblytool"),
		QJsonDocument(build::Options::serialize(stored)).toJson());

	QStringList shown;
	QStringList opened;
	Dialogs::Functions answers;
	answers.message = [&shown](const Dialogs::Message &message) {
		shown.append(message.title + QStringLiteral(": ") + message.text);
		return int(QMessageBox::Ok);
	};
	answers.showInFileManager = [&opened](const QString &path) { opened.append(path); };
	Dialogs::Override override(answers);

	build::Presenter presenter(nullptr, nullptr, false, nullptr, sample.engine);
	// The editor's own factories, as the fixture registers them: after the core's, and without the
	// editor stopper, which the presenter brings itself.
	const auto core = build::make_executor_builder(stored, sample.engine, sample.project.get());
	const auto editor = sample.builder();
	const auto &pre = editor->pre_action_factories();
	for (size_t i = core->pre_action_factories().size() + 1; i < pre.size(); ++i)
		presenter.add_pre_action_factory(pre[i]);
	const auto &sources = editor->source_factories();
	for (size_t i = core->source_factories().size(); i < sources.size(); ++i)
		presenter.add_files_source_factory(sources[i]);

	QSignalSpy finished(&presenter, &build::Presenter::buildFinished);
	presenter.make_build();
	EXPECT_EQ(shown, QStringList());
	ASSERT_EQ(finished.count(), 1);
	EXPECT_TRUE(finished.at(0).at(0).toBool());
	EXPECT_EQ(opened, QStringList{sample.outputFolder()});
	EXPECT_TRUE(QFileInfo(sample.outputFolder() + QStringLiteral("Meadow.sh")).isExecutable());
	EXPECT_TRUE(QFileInfo::exists(sample.outputFolder() + QStringLiteral("bin/Meadow_x64")));
	EXPECT_EQ(presenter.options()->path, stored.path);
}

} // namespace
