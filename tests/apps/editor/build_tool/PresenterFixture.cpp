#include "PresenterFixture.h"

#include <build_tool_core/Options.h>
#include <build_tool_core/OptionsSaver.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

std::unique_ptr<build::Presenter> PresenterFixture::makePresenter(bool csProject, QWidget *mainWindow)
{
	build::EngineInfo info = engine();
	info.binary = engineBinary;
	return std::make_unique<build::Presenter>(mainWindow, nullptr, csProject, nullptr, info);
}

void PresenterFixture::writeOptions(const build::UserOptions &options)
{
	folder.write(QStringLiteral("project/data/.editor2/.assemblytool"),
		QJsonDocument(build::Options::serialize(options)).toJson());
}

QByteArray PresenterFixture::optionsBytes() const
{
	QFile file(optionsFile());
	return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

build::UserOptions PresenterFixture::savedOptions() const
{
	build::UserOptions options;
	const QJsonDocument document = QJsonDocument::fromJson(optionsBytes());
	EXPECT_TRUE(document.isObject()) << optionsFile().toStdString();
	build::Options::deserialize(options, document.object());
	return options;
}

std::unique_ptr<QSignalSpy> PresenterFixture::watchSaves(build::Presenter &presenter) const
{
	return std::make_unique<QSignalSpy>(presenter.options_saver(), &build::OptionsSaver::saved);
}

void PresenterFixture::settle()
{
	QCoreApplication::processEvents();
}
