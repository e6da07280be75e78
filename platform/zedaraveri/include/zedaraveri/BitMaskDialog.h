#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

// What a bit mask filters; it names the bits ("Viewport 0", ...) in the editor's mask editor.
enum class BitMaskType
{
	PHYSICS_INTERSECTION = 1,
	INTERSECTION = 2,
	COLLISION = 3,
	VIEWPORT = 5,
	SHADOW = 6,
	SOUND_OCCLUSION = 10,
};

// An editor of a bit mask of up to 32 bits: one check box per bit, in rows of eight labelled by
// bit number, with "All" and "None" buttons that set and clear every bit. Every change of the
// value, by the user or by setValue, emits bitValuesChanged once; what changes nothing emits
// nothing. It is made to sit in a menu (through a QWidgetAction): clicks on it never reach, and
// so never close, the menu.
class BitMaskDialog : public QWidget
{
	Q_OBJECT

public:
	// bits is clamped to 1..32; every bit starts set.
	BitMaskDialog(int type, int bits, QWidget *parent = nullptr);

	int getType() const { return type_; }
	int getNumBits() const;
	// The mask as an int: bit i set when box i is ticked (bits past getNumBits() are 0).
	int getValue() const;
	// Bits past getNumBits() are ignored.
	void setValue(int value);

	// Box i (null out of range), for tests and for the widget's own layout.
	QCheckBox *getBitBox(int bit) const;
	QPushButton *getAllButton() const { return all_; }
	QPushButton *getNoneButton() const { return none_; }

	// The name the type gives its bits ("Viewport"), or "Bit" for a type without one.
	static QString getTypeName(int type);

signals:
	void bitValuesChanged();

protected:
	void mousePressEvent(QMouseEvent *event) override;
	void mouseReleaseEvent(QMouseEvent *event) override;
	void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
	int type_;
	QList<QCheckBox *> boxes_;
	QPushButton *all_ = nullptr;
	QPushButton *none_ = nullptr;
	bool updating_ = false;
};

class BitMaskDialogFactory
{
public:
	// A mask editor for that BitMaskType value (any int is accepted; the type only names the bits).
	static BitMaskDialog *createDialogByType(int type, int bits, QWidget *parent = nullptr);
};
