#include "build_tool/ui/ComboBoxWithCheckboxes.h"

#include "build_tool/ui/ComboBoxWithCheckboxesDelegate.h"

#include <QElapsedTimer>

namespace build
{

namespace
{

// A close request this soon after a toggle is the popup reacting to the same click.
constexpr qint64 close_grace_ms = 1000;

ComboBoxWithCheckboxes::Clock steady_clock()
{
	QElapsedTimer timer;
	timer.start();
	return [timer] { return timer.elapsed(); };
}

} // namespace

ComboBoxWithCheckboxes::ComboBoxWithCheckboxes(QWidget *parent)
	: ComboBox(parent)
	, clock_(steady_clock())
{
	auto *delegate = new private_impl::ComboBoxWithCheckboxesDelegate(this);
	setItemDelegate(delegate);
	connect(delegate, &private_impl::ComboBoxWithCheckboxesDelegate::dataChanged, this, &ComboBoxWithCheckboxes::toggled);
}

ComboBoxWithCheckboxes::~ComboBoxWithCheckboxes() = default;

void ComboBoxWithCheckboxes::hidePopup()
{
	if (toggledAt_ >= 0 && clock_() - toggledAt_ < close_grace_ms)
	{
		toggledAt_ = -1;
		return;
	}
	toggledAt_ = -1;
	ComboBox::hidePopup();
}

void ComboBoxWithCheckboxes::setClock(Clock clock)
{
	clock_ = clock ? std::move(clock) : steady_clock();
}

void ComboBoxWithCheckboxes::toggled()
{
	toggledAt_ = clock_();
}

} // namespace build
