#include <zedaraveri/AssetWidget.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetProjectPath.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as_ui/AssetReplacerDelegate.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

AssetWidget::AssetWidget(QWidget *parent)
	: QWidget(parent)
	, field_(new QLineEdit(this))
	, postfix_(new QLabel(this))
	, button_(new QToolButton(this))
{
	auto *layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(4);
	field_->setReadOnly(true);
	layout->addWidget(field_, 1);
	postfix_->hide();
	layout->addWidget(postfix_);
	button_->setObjectName(QStringLiteral("BrowseButton"));
	button_->setText(QStringLiteral("..."));
	button_->setToolTip(tr("Browse"));
	layout->addWidget(button_);
	setFocusProxy(field_);
	connect(button_, &QToolButton::clicked, this, &AssetWidget::browse);
	// Each batch of the asset manager's changes may have moved or removed the held asset.
	if (as::AssetManager *assets = depr::g.assetManager)
		connect(assets, &as::AssetManager::end, this, &AssetWidget::updateText);
	updateText();
}

AssetWidget::~AssetWidget() = default;

void AssetWidget::setFilter(std::shared_ptr<as::AssetFilter> filter)
{
	filter_ = std::move(filter);
}

void AssetWidget::setReplacerDelegate(std::shared_ptr<AssetReplacerDelegate> delegate)
{
	replacer_ = std::move(delegate);
	setAcceptDrops(bool(replacer_));
}

void AssetWidget::dragEnterEvent(QDragEnterEvent *event)
{
	// An ignored drag goes on to the window around the field, which may take it otherwise.
	if (replacer_ && !replacer_->replacement(event->mimeData()).isEmpty())
		event->acceptProposedAction();
	else
		event->ignore();
}

void AssetWidget::dropEvent(QDropEvent *event)
{
	const Orvanta::OGUID guid = replacer_ ? replacer_->replacement(event->mimeData()) : Orvanta::OGUID();
	if (guid.isEmpty())
	{
		event->ignore();
		return;
	}
	setGUID(guid);
	event->acceptProposedAction();
}

void AssetWidget::setPostfix(const QString &text)
{
	postfix_->setText(text);
	postfix_->setVisible(!text.isEmpty());
}

QString AssetWidget::postfix() const
{
	return postfix_->text();
}

void AssetWidget::setGUID(const Orvanta::OGUID &guid)
{
	if (guid_ == guid)
		return;
	guid_ = guid;
	updateText();
	emit valueChanged();
}

QString AssetWidget::displayText() const
{
	return field_->text();
}

void AssetWidget::browse()
{
	// The chooser may answer after this widget is gone.
	QPointer<AssetWidget> self(this);
	Dialogs::browseAsset(
		[self](const Orvanta::OGUID &asset, const Orvanta::OGUID &) {
			if (self)
				self->setGUID(asset);
		},
		filter_, tr("Select Asset"), guid_, false);
}

void AssetWidget::updateText()
{
	QString text;
	if (guid_.isEmpty())
		text = tr("None");
	else
	{
		text = as::projectRelativePath(guid_);
		if (text.isEmpty())
			text = tr("Missing (%1)").arg(as::guidToText(guid_));
	}
	field_->setText(text);
	field_->setToolTip(text);
	field_->setCursorPosition(0);
}
