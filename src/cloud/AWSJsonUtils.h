#pragma once

#include <string>

// The JSON form of the records that are stored or sent: compact, in field order, with enumerations by
// name, local ISO 8601 times and null for what is absent. The source file lists the record types.
namespace Kuvo::AWS::AWSJsonUtils {

template <class Record>
std::string ToJson(const Record& record);

// Sets the fields that the text has, and appends to lists. Throws for a text of another shape.
template <class Record>
void FromJsonOverwrite(const std::string& json, Record& record);

template <class Record>
Record FromJson(const std::string& json) {
    Record record;
    FromJsonOverwrite(json, record);
    return record;
}

}  // namespace Kuvo::AWS::AWSJsonUtils
