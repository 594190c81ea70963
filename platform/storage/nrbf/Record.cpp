/*
 * Works out the type of a record from the variant alternative it holds; class, array and null
 * bodies store their type, and a primitive's follows from its typed flag.
 */
#include "platform/storage/nrbf/Record.h"

namespace bw::nrbf {

RecordType Record::Type() const {
    // The case numbers follow the order of alternatives in Record::body, so the two have to change
    // together.
    switch (body.index()) {
        case 0:
            return RecordType::SerializedStreamHeader;
        case 1:
            return RecordType::BinaryLibrary;
        case 2:
            return std::get<ClassRecord>(body).type;
        case 3:
            return RecordType::BinaryObjectString;
        case 4:
            return std::get<ArrayRecord>(body).type;
        case 5:
            return std::get<PrimitiveRecord>(body).typed ? RecordType::MemberPrimitiveTyped
                                                         : RecordType::MemberPrimitiveUnTyped;
        case 6:
            return RecordType::MemberReference;
        case 7:
            return std::get<NullRecord>(body).type;
        default:
            return RecordType::MessageEnd;
    }
}

}  // namespace bw::nrbf
