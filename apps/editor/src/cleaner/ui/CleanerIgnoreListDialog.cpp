#include "cleaner/ui/CleanerIgnoreListDialog.h"

#include "cleaner/model/IgnoreList.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cleaner
{

namespace
{

const QChar LINE_END = QLatin1Char('\n');
constexpr int EDITOR_HEIGHT = 220;
constexpr int BUTTON_MIN_WIDTH = 80;

// An asset the cleaner may offer: a known type but a script, in the project's own files, writable.
bool can_be_cleaned(const as::Asset &asset, const as::FileInfo &info)
{
	const int type = asset.type();
	return type >= as::ASSET_TYPE_NODE && type <= as::ASSET_TYPE_MATERIAL_SUBGRAPH && type != as::ASSET_TYPE_SCRIPT
		&& info.kind == as::FileInfo::KIND_PROJECT && info.flag1 != 1;
}

QPushButton *addButton(QHBoxLayout *row, const QString &text, QWidget *parent)
{
	auto *button = new QPushButton(text, parent);
	button->setMinimumWidth(BUTTON_MIN_WIDTH);
	button->setAutoDefault(false);
	row->addWidget(button);
	return button;
}

} // namespace

CleanerIgnoreListDialog::CleanerIgnoreListDialog(as::AssetManager &assets, QWidget *parent)
	: QDialog(parent), assets_(assets)
{
	setWindowTitle(tr("Ignore List"));
	setWindowFlag(Qt::WindowContextHelpButtonHint, false);

	auto *layout = new QVBoxLayout(this);
	editor_ = new QPlainTextEdit(this);
	editor_->setFixedHeight(EDITOR_HEIGHT);
	editor_->setWordWrapMode(QTextOption::ManualWrap);
	editor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	layout->addWidget(editor_);

	auto *check = new QPushButton(tr("Check"), this);
	check->setAutoDefault(false);
	layout->addWidget(check);

	result_ = new QPlainTextEdit(this);
	result_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	result_->setUndoRedoEnabled(false);
	result_->setReadOnly(true);
	layout->addWidget(result_, 1);

	auto *buttons = new QHBoxLayout;
	buttons->setContentsMargins(0, 0, 0, 0);
	QPushButton *restore = addButton(buttons, tr("Restore Defaults"), this);
	buttons->addStretch();
	QPushButton *ok = addButton(buttons, tr("OK"), this);
	QPushButton *cancel = addButton(buttons, tr("Cancel"), this);
	apply_ = addButton(buttons, tr("Apply"), this);
	layout->addLayout(buttons);

	patterns_ = load_ignore_list(&load_error_);
	matcher_.setPatterns(patterns_);
	editor_->setPlainText(patterns_.join(LINE_END));
	apply_->setEnabled(false);
	if (!load_error_.isEmpty())
		result_->setPlainText(tr("The ignore list could not be read, so the default list is shown and the file is "
								 "left as it is.\n%1")
								  .arg(load_error_));

	connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
		dirty_ = true;
		apply_->setEnabled(true);
	});
	connect(check, &QPushButton::clicked, this, &CleanerIgnoreListDialog::check);
	connect(restore, &QPushButton::clicked, this, &CleanerIgnoreListDialog::restore_defaults);
	connect(ok, &QPushButton::clicked, this, &CleanerIgnoreListDialog::accept_if_applied);
	connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
	connect(apply_, &QPushButton::clicked, this, &CleanerIgnoreListDialog::apply);
}

CleanerIgnoreListDialog::~CleanerIgnoreListDialog() = default;

void CleanerIgnoreListDialog::check()
{
	result_->clear();
	matcher_.setPatterns(current_patterns());
	QStringList matched;
	for (const as::Asset &asset : assets_.assets())
	{
		const as::FileInfo info = assets_.fileInfo(asset.guid());
		if (!can_be_cleaned(asset, info))
			continue;
		const QString path = ignore_path(info.path);
		if (matcher_.exactMatch(path))
			matched << path;
	}
	matched.sort(Qt::CaseSensitive);
	result_->setPlainText(matched.join(LINE_END));
}

void CleanerIgnoreListDialog::restore_defaults()
{
	const QStringList defaults = default_ignore_list();
	if (current_patterns() == defaults)
		return;
	matcher_.setPatterns(defaults);
	editor_->setPlainText(defaults.join(LINE_END));
	apply_->setEnabled(true);
}

bool CleanerIgnoreListDialog::apply()
{
	// Nothing edited: the file stays byte for byte as it is (line ends, bytes that are not UTF-8).
	if (!apply_->isEnabled())
		return true;
	QString error;
	if (!load_error_.isEmpty())
		error = tr("The ignore list could not be read, so it is not replaced. Shorten or remove the file "
				   "first.\n%1")
					.arg(load_error_);
	else if (save_ignore_list(current_patterns(), &error))
	{
		apply_->setEnabled(false);
		return true;
	}
	Dialogs::critical(this, windowTitle(), error);
	return false;
}

void CleanerIgnoreListDialog::accept_if_applied()
{
	if (apply())
		accept();
}

const QStringList &CleanerIgnoreListDialog::current_patterns()
{
	if (dirty_)
	{
		patterns_ = split_ignore_text(editor_->toPlainText());
		dirty_ = false;
	}
	return patterns_;
}

} // namespace cleaner
