#include <zedaraveri/AssetWidget.h>

#include <zedaraveri/as/Filter.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// STUB: replaced by the real picker.
AssetWidget::AssetWidget(QWidget *parent)
	: QWidget(parent)
	, field_(new QLineEdit(this))
	, postfix_(new QLabel(this))
	, button_(new QToolButton(this))
{
	auto *layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(field_, 1);
	layout->addWidget(postfix_);
	layout->addWidget(button_);
}
AssetWidget::~AssetWidget() = default;
void AssetWidget::setFilter(std::shared_ptr<as::AssetFilter> filter) { filter_ = std::move(filter); }
void AssetWidget::setPostfix(const QString &text) { postfix_->setText(text); }
QString AssetWidget::postfix() const { return postfix_->text(); }
void AssetWidget::setGUID(const Orvanta::OGUID &guid)
{
	if (guid_ == guid)
		return;
	guid_ = guid;
	emit valueChanged();
}
QString AssetWidget::displayText() const { return field_->text(); }
void AssetWidget::browse() {}
void AssetWidget::updateText() {}
