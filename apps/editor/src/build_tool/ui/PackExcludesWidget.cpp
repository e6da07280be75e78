#include "build_tool/ui/PackExcludesWidget.h"

#include "build_tool/model/DataRelativePath.h"
#include "build_tool/model/StringListModel.h"
#include "build_tool/ui/ListTable.h"
#include "build_tool/ui/PathDelegate.h"

#include <zedaraveri/Dialogs.h>

#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace build
{

namespace
{

bool valid_table(int table)
{
	return table >= 0 && table < PackExcludesWidget::TableCount;
}

} // namespace

PackExcludesWidget::PackExcludesWidget(const QString &dataFolder, QWidget *parent)
	: QWidget(parent)
	, dataFolder_(dataFolder)
{
	const QString titles[TableCount] = {tr("Exclude Extensions"), tr("Exclude Dirs"), tr("Exclude Files")};
	auto *layout = new QVBoxLayout(this);
	for (int table = 0; table < TableCount; ++table)
	{
		auto *section = new QVBoxLayout();
		QPushButton *addLine = add_line_button_row(section, this);
		QTableView *view = make_list_table(this);
		section->addWidget(view);
		layout->addLayout(section);

		auto *model = new StringListModel(this);
		model->set_title(titles[table]);
		model->set_list(&lists_[table]);
		view->setModel(model);
		models_[table] = model;
		views_[table] = view;

		if (table == ExcludeExtensions)
			model->set_normalizer(&extension_without_dot);
		else
		{
			const bool directory = table == ExcludeDirs;
			model->set_normalizer([this, directory](const QString &text) {
				return typed_excluded_path(dataFolder_, text, directory);
			});
			install_path_delegate(table, titles[table]);
		}

		connect(addLine, &QPushButton::clicked, this, [this, table] { add_line(table); });
		connect(model, &QAbstractItemModel::dataChanged, this, [this, table] { emit dataChanged(table); });
		connect(view, &QWidget::customContextMenuRequested, this, [this, table](const QPoint &pos) {
			show_remove_menu(views_[table], pos, [this, table](int row) { remove_line(table, row); });
		});
	}
}

PackExcludesWidget::~PackExcludesWidget() = default;

void PackExcludesWidget::install_path_delegate(int table, const QString &title)
{
	const bool files = table == ExcludeFiles;
	PathDelegate *delegate = PathDelegate::install(views_[table], files);
	delegate->set_start_path([this](const QString &cellText) {
		return cellText.isEmpty() ? dataFolder_ : QDir(dataFolder_).filePath(cellText);
	});
	// The packer compares these entries with paths relative to the data folder, so that is the
	// form stored; anything outside the data folder could never match.
	delegate->set_chosen_path([this, files, title](const QString &chosen) {
		const QString relative = data_relative_path(dataFolder_, chosen, !files);
		if (relative.isEmpty() && is_data_folder(dataFolder_, chosen))
			Dialogs::warning(this, title,
				tr("The data folder itself cannot be left out.\nChoose a folder or file inside it."));
		else if (relative.isEmpty())
			Dialogs::warning(this, title,
				tr("%1 is not inside the data folder %2.\nOnly folders and files of the data folder can be left out.")
					.arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(dataFolder_)));
		return relative;
	});
}

void PackExcludesWidget::set_list(int table, const Orvanta::Vector<Orvanta::String> &list)
{
	if (!valid_table(table))
		return;
	lists_[table] = list;
	models_[table]->set_list(&lists_[table]);
}

const Orvanta::Vector<Orvanta::String> &PackExcludesWidget::list(int table) const
{
	static const Orvanta::Vector<Orvanta::String> empty;
	return valid_table(table) ? lists_[table] : empty;
}

QTableView *PackExcludesWidget::view(int table) const
{
	return valid_table(table) ? views_[table] : nullptr;
}

void PackExcludesWidget::add_line(int table)
{
	if (!valid_table(table))
		return;
	// No signal: an empty line changes nothing the packer sees until it is typed into.
	lists_[table].append(Orvanta::String());
	models_[table]->set_list(&lists_[table]);
	select_table_row(views_[table], lists_[table].size() - 1);
}

void PackExcludesWidget::remove_line(int table, int row)
{
	if (!valid_table(table) || row < 0 || row >= lists_[table].size())
		return;
	lists_[table].remove(row);
	models_[table]->set_list(&lists_[table]);
	emit dataChanged(table);
}

} // namespace build
