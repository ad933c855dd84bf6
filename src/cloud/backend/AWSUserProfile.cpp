/*
 * Translates a child's profile between the app's record and the backend's form. Enum values travel
 * as their names, so the way back has to parse them and can fail.
 */
#include "cloud/backend/AWSUserProfile.h"

#include "framework/utils/EnumNames.h"
#include "platform/Files.h"

namespace Kuvo::AWS::AWSModelConverter {

using Utils::NameOf;
using Utils::ParseEnum;

AWSUserProfile ToAwsProfile(const Profile::PlayerProfile& profile) {
    return {.id = profile.id,
            .name = profile.playerName,
            .birthDate = profile.birthDate,
            .gender = NameOf(profile.gender),
            .language = NameOf(profile.language),
            .avatar = profile.avatar,
            .type = NameOf(profile.type)};
}

Profile::PlayerProfile ToPlayerProfile(const AWSUserProfile& profile) {
    // A missing id is checked as the empty text, and the dereference below relies on that text not
    // passing as a plain name.
    if (!Files::IsPlainName(profile.id.value_or("")))
        throw std::invalid_argument("A profile has no usable id");
    return {.id = *profile.id,
            .avatar = profile.avatar,
            .playerName = profile.name,
            .gender = ParseEnum<Gender>(profile.gender),
            .language = ParseEnum<Language>(profile.language),
            .birthDate = profile.birthDate,
            .type = ParseEnum<ProfileType>(profile.type)};
}

}  // namespace Kuvo::AWS::AWSModelConverter
