#include <Orvanta/ObjectBillboards.h>

namespace Orvanta
{

ObjectBillboards::ObjectBillboards() : Object(OBJECT_BILLBOARDS) {}

Ptr<ObjectBillboards> ObjectBillboards::create()
{
	return std::make_shared<ObjectBillboards>();
}

Ptr<Node> ObjectBillboards::clone() const
{
	auto copy = std::make_shared<ObjectBillboards>();
	copyObjectTo(*copy);
	copy->sizes_ = sizes_;
	return copy;
}

int ObjectBillboards::addBillboard(float width, float height)
{
	sizes_.append({width, height});
	return sizes_.size() - 1;
}

float ObjectBillboards::getWidth(int index) const
{
	return index >= 0 && index < sizes_.size() ? sizes_[index].width : 0.0f;
}

float ObjectBillboards::getHeight(int index) const
{
	return index >= 0 && index < sizes_.size() ? sizes_[index].height : 0.0f;
}

} // namespace Orvanta
