#include <zedaraveri/renamer/Presenter.h>

#include <Orvanta/Trace.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

namespace renamer
{

namespace
{

const QString findKey = QStringLiteral("find");
const QString replaceKey = QStringLiteral("replace");
const QString prefixKey = QStringLiteral("prefix");
const QString suffixKey = QStringLiteral("suffix");
const QString kindKey = QStringLiteral("kind");

} // namespace

Presenter::Presenter(QWidget *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created renamer::Presenter");
}

Presenter::~Presenter()
{
	// The window belongs to the parent widget, which may outlive the presenter.
	delete window_.data();
	Orvanta::Trace::record("destroyed renamer::Presenter");
}

void Presenter::registerSelection(OrvantaEditor::SelectorType type, Handler handler)
{
	if (handler)
		handlers_.insert(int(type), std::move(handler));
	else
		handlers_.remove(int(type));
}

bool Presenter::isRegistered(OrvantaEditor::SelectorType type) const
{
	return handlers_.contains(int(type));
}

bool Presenter::rename(OrvantaEditor::SelectorType type, const RenameFunction &function) const
{
	const auto it = handlers_.constFind(int(type));
	if (it == handlers_.constEnd() || !function)
		return false;
	it.value()(function);
	return true;
}

void Presenter::loadParams(const QVariantHash &params)
{
	params_ = params;
	showParams();
}

QVariantHash Presenter::saveParams() const
{
	return params_;
}

Orvanta::String Presenter::applyRule(const QVariantHash &params, const QString &name)
{
	QString result = name;
	const QString find = params.value(findKey).toString();
	if (!find.isEmpty())
		result.replace(find, params.value(replaceKey).toString());
	result = params.value(prefixKey).toString() + result + params.value(suffixKey).toString();
	if (result.isEmpty())
		result = name;
	return Orvanta::String(result.toUtf8().constData());
}

bool Presenter::isBatchRenamerVisible() const
{
	return window_ && window_->isVisible();
}

void Presenter::showBatchRenamer()
{
	if (!window_)
		buildWindow();
	window_->show();
	window_->raise();
	window_->activateWindow();
}

void Presenter::hideBatchRenamer()
{
	if (window_)
		window_->hide();
}

QWidget *Presenter::window() const
{
	return window_;
}

void Presenter::buildWindow()
{
	window_ = new QWidget(qobject_cast<QWidget *>(parent()), Qt::Tool);
	window_->setObjectName(QStringLiteral("batch_renamer"));
	window_->setWindowTitle(tr("Batch Rename"));

	kind_ = new QComboBox(window_);
	kind_->setObjectName(kindKey);
	kind_->addItem(tr("Nodes"), int(OrvantaEditor::SELECTOR_TYPE_NODES));
	kind_->addItem(tr("Materials"), int(OrvantaEditor::SELECTOR_TYPE_MATERIALS));
	kind_->addItem(tr("Properties"), int(OrvantaEditor::SELECTOR_TYPE_PROPERTIES));
	kind_->addItem(tr("Assets"), int(OrvantaEditor::SELECTOR_TYPE_ASSETS));
	connect(kind_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
		[this] { params_.insert(kindKey, kind_->currentData()); });

	auto *form = new QFormLayout();
	form->addRow(tr("Kind"), kind_);
	const QVector<QPair<QString, QString>> fields = {
		{findKey, tr("Find")},
		{replaceKey, tr("Replace")},
		{prefixKey, tr("Prefix")},
		{suffixKey, tr("Suffix")},
	};
	edits_.clear();
	for (const auto &field : fields)
	{
		auto *edit = new QLineEdit(window_);
		const QString key = field.first;
		edit->setObjectName(key);
		connect(edit, &QLineEdit::textChanged, this, [this, key](const QString &text) { params_.insert(key, text); });
		edits_.insert(key, edit);
		form->addRow(field.second, edit);
	}

	auto *renameButton = new QPushButton(tr("Rename"), window_);
	renameButton->setObjectName(QStringLiteral("rename"));
	connect(renameButton, &QPushButton::clicked, this, &Presenter::renameSelection);
	status_ = new QLabel(window_);
	status_->setObjectName(QStringLiteral("status"));

	auto *layout = new QVBoxLayout(window_);
	layout->addLayout(form);
	layout->addWidget(renameButton);
	layout->addWidget(status_);
	showParams();
}

void Presenter::showParams()
{
	if (!window_)
		return;
	// Showing the stored values must not write them back (an absent key stays absent).
	{
		const QSignalBlocker blocker(kind_);
		const int index = kind_->findData(params_.value(kindKey, int(OrvantaEditor::SELECTOR_TYPE_NODES)).toInt());
		kind_->setCurrentIndex(index >= 0 ? index : 0);
	}
	for (auto it = edits_.constBegin(); it != edits_.constEnd(); ++it)
	{
		const QSignalBlocker blocker(it.value());
		it.value()->setText(params_.value(it.key()).toString());
	}
	status_->clear();
}

void Presenter::renameSelection()
{
	const QVariantHash params = params_;
	const auto type = OrvantaEditor::SelectorType(kind_->currentData().toInt());
	const bool renamed = rename(type, [params](const QString &name) { return applyRule(params, name); });
	status_->setText(renamed ? QString() : tr("Nothing to rename: no selection of this kind."));
}

} // namespace renamer
