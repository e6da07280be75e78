#pragma once

#include <zedaraveri/ComboBox.h>

#include <QtGlobal>

#include <functional>

namespace build
{

// A combo box whose popup rows carry check boxes that toggle without closing the popup: the first
// close request within a second of a toggle is swallowed.
class ComboBoxWithCheckboxes : public ComboBox
{
	Q_OBJECT

public:
	// Milliseconds of a steady clock.
	using Clock = std::function<qint64()>;

	explicit ComboBoxWithCheckboxes(QWidget *parent = nullptr);
	~ComboBoxWithCheckboxes() override;

	void hidePopup() override;
	// Replaces the clock (tests).
	void setClock(Clock clock);

private:
	void toggled();

	Clock clock_;
	qint64 toggledAt_ = -1;
};

} // namespace build
