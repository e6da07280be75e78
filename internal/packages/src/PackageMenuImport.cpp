#include <packages/PackageImport.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/core/PathDialogs.h>

#include <Orvanta/String.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

namespace pkg
{

namespace
{

// The package presenter's helpers share its translation context.
struct PresenterText
{
	Q_DECLARE_TR_FUNCTIONS(pkg::PackagePresenter)
};

} // namespace

void check_space_and_import_files(QWidget *parent, as::Presenter *assetPresenter, const QStringList &paths)
{
	if (paths.isEmpty() || !assetPresenter)
		return;
	qint64 total = 0;
	for (const QString &path : paths)
		total += QFileInfo(path).size();
	const QString savePath = assetPresenter->getCurrentSavePath();
	const qint64 available = qMax<qint64>(Dialogs::storage(savePath).bytesAvailable, 0);
	if (total > available)
	{
		Dialogs::warning(parent, PresenterText::tr("Select Packages To Import"),
			PresenterText::tr("Not enough disk space. Available space: %1.")
				.arg(QString::fromUtf8(Orvanta::String::memory(static_cast<unsigned long long>(available)).get())));
		return;
	}
	Orvanta::Vector<QString> chosen;
	for (const QString &path : paths)
		chosen.append(path);
	assetPresenter->importExternalFilesAsync(chosen, savePath);
}

void import_packages(QWidget *mainWindow, as::Presenter *assetPresenter)
{
	// The chooser is modal, but the presenter may go with the editor while it is up.
	const QPointer<QWidget> parent(mainWindow);
	const QPointer<as::Presenter> presenter(assetPresenter);
	core::PathDialogs::openFiles(
		[parent, presenter](const QStringList &paths) {
			if (presenter)
				check_space_and_import_files(parent, presenter, paths);
		},
		PresenterText::tr("Select Packages To Import"), QString(), QStringLiteral("Assets (*.opackage)"));
}

} // namespace pkg
