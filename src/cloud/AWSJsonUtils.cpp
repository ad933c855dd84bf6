/*
 * Converts records to JSON text and back from a single list of fields for each record. ToJson and
 * FromJsonOverwrite choose a Form by type; the general one walks a record's fields with EachField
 * and gives each to the Form of its own type, so nested records and lists are handled by
 * recursion. The templates are defined here and not in the header, so other sources can use them
 * only for the types instantiated at the end.
 */
#include "cloud/AWSJsonUtils.h"

#include "cloud/account/UserSessionCache.h"
#include "cloud/backend/AWSUserProfile.h"
#include "cloud/backend/PlayerProfileDataCache.h"
#include "framework/utils/EnumNames.h"
#include "platform/Json.h"

namespace Kuvo::AWS::AWSJsonUtils {
namespace {

using namespace Profile;

// Each record lists its fields once, for reading and for writing alike.
#define FIELD(name) visit(#name, record.name)
// Self is deduced as Record when reading and as const Record when writing, which lets one list
// serve both. The requires clause keeps each overload to its own record type.
#define FIELDS_OF(Record)                                        \
    template <class Self>                                        \
        requires std::same_as<std::remove_const_t<Self>, Record> \
    void EachField(Self& record, auto visit)

// The member's name is also the JSON key, so renaming a member means that texts stored earlier no
// longer fill it.
FIELDS_OF(GameSessionRound) {
    FIELD(startTime), FIELD(endTime), FIELD(correctAnswersCount), FIELD(incorrectAnswersCount);
    FIELD(totalClicksCount), FIELD(gameSessionId);
}

FIELDS_OF(GameSession) {
    FIELD(id), FIELD(gameId), FIELD(gameSubGroupId), FIELD(previousGameId), FIELD(fromRecommendation);
    FIELD(startTime), FIELD(endTime), FIELD(status), FIELD(currentProfileId), FIELD(rounds);
    FIELD(incorrectAnswerList), FIELD(appSessionId);
}

FIELDS_OF(AppSession) {
    FIELD(id), FIELD(startTime), FIELD(endTime), FIELD(deviceModel), FIELD(deviceType);
    FIELD(operatingSystem), FIELD(appVersion), FIELD(gameSessions), FIELD(profileId);
}

FIELDS_OF(PlayerProfileDataCache) {
    FIELD(profileId), FIELD(localAppSessions);
}

FIELDS_OF(KuvoGame) {
    FIELD(productId), FIELD(allowedMistakeCOUNT), FIELD(category), FIELD(difficulty), FIELD(keywords),
        FIELD(rounds);
}

FIELDS_OF(AWSUserProfile) {
    FIELD(id), FIELD(name), FIELD(birthDate), FIELD(gender), FIELD(language), FIELD(avatar), FIELD(type);
    FIELD(appVersion);
}

FIELDS_OF(AWSIdResponse) {
    FIELD(id);
}

FIELDS_OF(UserSessionCache) {
    FIELD(idToken), FIELD(accessToken), FIELD(refreshToken), FIELD(userId), FIELD(userEmail), FIELD(type);
}

FIELDS_OF(BADAuthenticationResultType) {
    FIELD(access_token), FIELD(expires_in), FIELD(id_token), FIELD(refresh_token), FIELD(token_type);
}

FIELDS_OF(TokenPayload) {
    FIELD(sub), FIELD(email);
}

// How one type is written and read; this general form is a record's.
template <class T>
struct Form {
    static Json Write(const T& record) {
        Json object = Json::object();
        EachField(record, [&]<class Field>(const char* name, const Field& field) {
            object[name] = Form<Field>::Write(field);
        });
        return object;
    }
    // A key that is absent or null leaves the field as it was, and a key that the record does not
    // list is ignored.
    static void Read(const Json& object, T& record) {
        if (!object.is_object()) throw std::runtime_error("The text is not a record");
        EachField(record, [&]<class Field>(const char* name, Field& field) {
            const auto found = object.find(name);
            if (found != object.end() && !found->is_null()) Form<Field>::Read(*found, field);
        });
    }
};

// This covers bool as well, which counts as an integral type.
template <std::integral T>
struct Form<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value) { json.get_to(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct Form<T> {
    static Json Write(T value) { return Utils::NameOf(value); }
    static void Read(const Json& json, T& value) {
        // Either a name or a bare number is accepted: the number 2 reaches ParseEnum as the text
        // "2".
        value = Utils::ParseEnum<T>(json.is_string() ? json.get<std::string>() : json.dump());
    }
};

template <>
struct Form<std::string> {
    // An empty text becomes null, which a record's Read skips, so reading it back leaves the field
    // untouched.
    static Json Write(const std::string& text) { return text.empty() ? Json() : Json(text); }
    static void Read(const Json& json, std::string& text) {
        // A number is taken as its text, so 3600 becomes "3600". Any other value that is not a
        // string throws.
        text = json.is_number() ? json.dump() : json.get<std::string>();
    }
};

template <>
struct Form<DateTime> {
    static Json Write(DateTime time) { return time.ToIso8601(); }
    static void Read(const Json& json, DateTime& time) {
        // A text that is not a time makes this throw, so that no default time slips in unnoticed.
        time = DateTime::Parse(json.get<std::string>()).value();
    }
};

template <class T>
struct Form<std::optional<T>> {
    static Json Write(const std::optional<T>& value) {
        if (!value) return {};
        if constexpr (std::same_as<T, std::string>) {
            return *value;  // Here an empty text is not an absent one.
        } else {
            return Form<T>::Write(*value);
        }
    }
    // The emplace makes a new value first, so an optional record is replaced and not merged with
    // the one it held.
    static void Read(const Json& json, std::optional<T>& value) { Form<T>::Read(json, value.emplace()); }
};

template <class T>
struct Form<std::shared_ptr<T>> {
    // The pointer must hold a record, for there is no null form here.
    static Json Write(const std::shared_ptr<T>& record) { return Form<T>::Write(*record); }
    static void Read(const Json& json, std::shared_ptr<T>& record) {
        // The record is read into a new object, so other holders of the old one see no change.
        Form<T>::Read(json, *(record = std::make_shared<T>()));
    }
};

template <class T>
struct Form<std::vector<T>> {
    static Json Write(const std::vector<T>& items) {
        Json list = Json::array();
        for (const T& item : items) {
            // Form<std::string> would turn an empty text into null, and the list's Read, which
            // does not skip nulls, would then throw on it.
            if constexpr (std::same_as<T, std::string>) {
                list.push_back(item);
            } else {
                list.push_back(Form<T>::Write(item));
            }
        }
        return list;
    }
    static void Read(const Json& list, std::vector<T>& items) {
        // Asking for the array type makes any other JSON value throw, where a plain loop would
        // accept an object or a single value.
        for (const Json& item : list.get_ref<const Json::array_t&>())
            Form<T>::Read(item, items.emplace_back());
    }
};

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
    return JsonText(Form<Record>::Write(record));
}

template <class Record>
void FromJsonOverwrite(const std::string& json, Record& record) {
    // The text is parsed as a whole before any field is set. A value of the wrong type further in
    // still throws midway, with the earlier fields already overwritten.
    Form<Record>::Read(ParseJson(json), record);
}

#define HAS_JSON_FORM(Record)                   \
    template std::string ToJson(const Record&); \
    template void FromJsonOverwrite(const std::string&, Record&)

HAS_JSON_FORM(GameSessionRound);
HAS_JSON_FORM(GameSession);
HAS_JSON_FORM(AppSession);
HAS_JSON_FORM(PlayerProfileDataCache);
HAS_JSON_FORM(KuvoGame);
HAS_JSON_FORM(AWSUserProfile);
// A list can be the outermost value too: it needs no field list, only the Form of its items.
HAS_JSON_FORM(std::vector<AWSUserProfile>);
HAS_JSON_FORM(AWSIdResponse);
HAS_JSON_FORM(UserSessionCache);
HAS_JSON_FORM(BADAuthenticationResultType);
HAS_JSON_FORM(TokenPayload);

}  // namespace Kuvo::AWS::AWSJsonUtils
