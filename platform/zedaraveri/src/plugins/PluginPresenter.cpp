#include <zedaraveri/plugins/PluginPresenter.h>

#include <zedaraveri/PluginManager.h>

#include <Orvanta/Trace.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>
#include <QVBoxLayout>

namespace plugins
{

PluginPresenter::PluginPresenter(QMainWindow *mainWindow)
	: main_window_(mainWindow)
{
	Orvanta::Trace::record("created plugins::PluginPresenter");
}

PluginPresenter::~PluginPresenter()
{
	delete dialog_.data();
	Orvanta::Trace::record("destroyed plugins::PluginPresenter");
}

void PluginPresenter::showPluginsDialog()
{
	if (!dialog_)
	{
		dialog_ = new QDialog(main_window_);
		dialog_->setObjectName(QStringLiteral("PluginsDialog"));
		dialog_->setWindowTitle(tr("Editor Plugin Manager"));
		auto *layout = new QVBoxLayout(dialog_);
		table_ = new QTableWidget(0, 3, dialog_);
		table_->setObjectName(QStringLiteral("pluginsTable"));
		table_->setHorizontalHeaderLabels({tr("Plugin"), tr("State"), tr("Location")});
		table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
		table_->setSelectionBehavior(QAbstractItemView::SelectRows);
		table_->horizontalHeader()->setStretchLastSection(true);
		table_->verticalHeader()->hide();
		layout->addWidget(table_);
		auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog_);
		connect(buttons, &QDialogButtonBox::rejected, dialog_.data(), &QDialog::reject);
		layout->addWidget(buttons);
		dialog_->resize(640, 320);
	}
	fill();
	dialog_->show();
	dialog_->raise();
}

void PluginPresenter::fill()
{
	const OrvantaEditor::PluginManager *manager = OrvantaEditor::PluginManager::instance();
	const QList<OrvantaEditor::PluginManager::PluginSpec> specs =
		manager ? manager->pluginSpecs() : QList<OrvantaEditor::PluginManager::PluginSpec>();
	table_->setRowCount(specs.size());
	for (int row = 0; row < specs.size(); ++row)
	{
		const auto &spec = specs[row];
		const QFileInfo file(spec.filePath);
		auto *name = new QTableWidgetItem(file.fileName());
		auto *state = new QTableWidgetItem(spec.loaded ? tr("Loaded") : tr("Not loaded"));
		state->setToolTip(spec.error);
		table_->setItem(row, 0, name);
		table_->setItem(row, 1, state);
		table_->setItem(row, 2, new QTableWidgetItem(file.absolutePath()));
	}
	table_->resizeColumnsToContents();
}

} // namespace plugins
