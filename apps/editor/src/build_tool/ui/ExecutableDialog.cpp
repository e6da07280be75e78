#include "build_tool/ui/ExecutableDialog.h"

#include "build_tool/ui/ExecutableFileFilterProxyModel.h"

#include <QApplication>
#include <QFileDialog>

namespace build
{

QFileDialog *open_executable_dialog(const QString &caption, const QString &start, System target,
	std::function<void(const QString &path)> callback)
{
	auto *dialog = new QFileDialog(QApplication::activeWindow(), caption, start);
	dialog->setAcceptMode(QFileDialog::AcceptOpen);
	dialog->setFileMode(QFileDialog::ExistingFile);
	// The native dialogs ignore a proxy model, and the proxy is what hides what cannot run.
	dialog->setOption(QFileDialog::DontUseNativeDialog);
	dialog->setProxyModel(new ExecutableFileFilterProxyModel(target, dialog));
	dialog->setModal(true);
	QObject::connect(dialog, &QDialog::finished, dialog,
		[dialog, callback = std::move(callback)](int result) {
			const QStringList files = dialog->selectedFiles();
			callback(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
			dialog->deleteLater();
		},
		Qt::DirectConnection);
	dialog->show();
	return dialog;
}

} // namespace build
