#include <zedaraveri/math/MathStream.h>

QDataStream &operator<<(QDataStream &stream, const Orvanta::Math::dvec3 &value)
{
	return stream << value.x << value.y << value.z;
}

QDataStream &operator>>(QDataStream &stream, Orvanta::Math::dvec3 &value)
{
	return stream >> value.x >> value.y >> value.z;
}

QDataStream &operator<<(QDataStream &stream, const Orvanta::Math::dmat4 &value)
{
	for (double element : value.m)
		stream << element;
	return stream;
}

QDataStream &operator>>(QDataStream &stream, Orvanta::Math::dmat4 &value)
{
	for (double &element : value.m)
		stream >> element;
	return stream;
}
