#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <memory>

namespace Orvanta
{

// A value handed to and returned by script functions: empty, a number, a text or an engine object.
// Each reader converts what it can, so a caller reads a result as the type it expects.
class Variable
{
public:
	enum TYPE
	{
		TYPE_EMPTY = 0,
		TYPE_INT,
		TYPE_FLOAT,
		TYPE_STRING,
		TYPE_OBJECT,
	};

	Variable() = default;
	explicit Variable(int value);
	explicit Variable(float value);
	// A null text is the empty text.
	explicit Variable(const char *value);
	explicit Variable(const String &value);
	// An engine object under the name of its class ("Node", "Player"); a null pointer gives an empty
	// value.
	static Variable object(std::shared_ptr<void> ptr, const char *type_name);

	int getType() const { return type_; }
	bool isEmpty() const { return type_ == TYPE_EMPTY; }

	// A float is truncated toward zero and held within the int range (NaN reads 0); a text must be a
	// whole number and nothing else (an optional sign, digits; beyond the int range it is held
	// within it), otherwise it reads 0, as do empty values and objects.
	int getInt() const;
	// A text must be a number and nothing else, otherwise it reads 0, as do empty values and objects.
	float getFloat() const;
	// A number as text (a float in the shortest form that reads back the same); "" for empty values
	// and objects.
	String getString() const;

	// The object as the class it was stored as (or one it may be cast to statically); null for a
	// value that holds no object.
	template <class T>
	Ptr<T> getObject() const
	{
		return type_ == TYPE_OBJECT ? std::static_pointer_cast<T>(object_) : Ptr<T>();
	}
	// The class name given to object(); "" for a value that holds no object.
	const char *getTypeName() const;

private:
	int type_ = TYPE_EMPTY;
	int int_ = 0;
	float float_ = 0.0f;
	String string_;
	std::shared_ptr<void> object_;
	String type_name_;
};

} // namespace Orvanta
