/*
 * Walks the local consent client through its two stages: an Update that settles the consent and
 * privacy statuses from the options, then forms that either open a dialog or end at once. Outcomes
 * reach the callbacks on a later frame, so each test steps the world between asking and checking.
 * A choice tapped in the dialog is stored in the world's preferences, where a later client finds
 * it again.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/world/World.h"
#include "services/LocalConsentClient.h"
#include "tests/support/InterfaceTaps.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
using services::ConsentStatus;
using services::LocalConsentClient;
using services::LocalConsentOptions;
using services::PrivacyOptionsRequirementStatus;
using testing_support::ScriptedInput;
using testing_support::TapElement;
using testing_support::TestWorld;

// What a callback was told: "none", an error text, or "not called".
struct Outcome
{
    std::string said = "not called";
    services::ConsentCallback Callback()
    {
        // Captures this, so the Outcome has to stay in place until the client has called back. An
        // empty error becomes "none", which keeps success apart from never being called.
        return [this](const std::optional<std::string>& error) { said = error ? *error : "none"; };
    }
};

TEST(LocalConsentClient, TheUpdateAnswersFromTheOptionsOnALaterFrame)
{
    struct Case
    {
        const char* name;
        // Filled by position below: consent required, privacy options required, update error, form
        // error.
        LocalConsentOptions options;
        std::string expected;
        ConsentStatus status;
        PrivacyOptionsRequirementStatus privacy;
        bool canRequestAds;
    };
    const Case cases[] = {
        {"Defaults", {}, "success", ConsentStatus::NotRequired, PrivacyOptionsRequirementStatus::NotRequired, true},
        {"ConsentRequired",
         {true, true, "", ""},
         "success",
         ConsentStatus::Required,
         PrivacyOptionsRequirementStatus::Required,
         false},
        {"UpdateFails",
         {false, false, "offline", ""},
         "offline",
         ConsentStatus::Unknown,
         PrivacyOptionsRequirementStatus::Unknown,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        LocalConsentClient client(world.World(), c.options);
        std::string said = "not called";
        // Both callbacks write to the same string, so it shows which of the two ran. The error
        // text "offline", for example, arrives through the second one.
        client.Update(
            {}, [&said] { said = "success"; },
            [&said](const std::optional<std::string>& error) { said = error.value_or("none"); });
        EXPECT_EQ(said, "not called");
        world.Step();
        EXPECT_EQ(said, c.expected);
        // Ads may be requested only in the NotRequired case here; a required but unanswered
        // consent and a failed update both hold them back.
        EXPECT_EQ(client.GetConsentStatus(), c.status);
        EXPECT_EQ(client.GetPrivacyOptionsRequirementStatus(), c.privacy);
        EXPECT_EQ(client.CanRequestAds(), c.canRequestAds);
        EXPECT_FALSE(client.LastParameters().tagForUnderAgeOfConsent);
    }
}

TEST(LocalConsentClient, ARequiredConsentFormIsADialogWhoseChoiceIsKept)
{
    TestWorld world;
    ScriptedInput input(world);
    LocalConsentOptions options;
    options.consentRequired = true;
    LocalConsentClient client(world.World(), options);
    // Update comes first because it tells the client that consent is required. Both of its
    // callbacks may be null.
    client.Update({}, nullptr, nullptr);
    world.Step();

    Outcome outcome;
    client.LoadAndShowConsentFormIfRequired(outcome.Callback());
    world.Step();
    ASSERT_TRUE(client.Screen().IsDialogOpen());
    EXPECT_EQ(outcome.said, "not called");
    // Choice1 stores "non_personalised" and Choice0, tapped in the privacy test, "personalised".
    // Ads may be requested even after the non-personalised choice.
    ASSERT_TRUE(TapElement(world, input, "Choice1"));
    world.Step();
    EXPECT_EQ(outcome.said, "none");
    EXPECT_FALSE(client.Screen().IsDialogOpen());
    EXPECT_TRUE(client.CanRequestAds());
    EXPECT_EQ(world->Preferences().GetString(LocalConsentClient::ChoiceKey), "non_personalised");

    // The next run remembers the choice: no form again.
    LocalConsentClient later(world.World(), options);
    later.Update({}, nullptr, nullptr);
    world.Step();
    EXPECT_EQ(later.GetConsentStatus(), ConsentStatus::Obtained);
}

TEST(LocalConsentClient, FormsEndWithTheirErrorOrWhenNotNeededWithoutADialog)
{
    struct Case
    {
        const char* name;
        LocalConsentOptions options;
        std::string consentForm;
        std::string privacyForm;
    };
    const Case cases[] = {
        {"NothingRequired", {}, "none", "Privacy options are not required here."},
        {"FormError", {true, true, "", "form broke"}, "form broke", "form broke"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld world;
        LocalConsentClient client(world.World(), c.options);
        client.Update({}, nullptr, nullptr);
        world.Step();
        Outcome consent;
        Outcome privacy;
        // Both forms are asked for before a single Step, so each must report to its own callback.
        // With nothing required, the consent form ends without an error, while the privacy form
        // ends with one.
        client.LoadAndShowConsentFormIfRequired(consent.Callback());
        client.ShowPrivacyOptionsForm(privacy.Callback());
        world.Step();
        EXPECT_EQ(consent.said, c.consentForm);
        EXPECT_EQ(privacy.said, c.privacyForm);
        EXPECT_FALSE(client.Screen().IsDialogOpen());
    }
}

TEST(LocalConsentClient, RequiredPrivacyOptionsOpenTheDialogAndStoreTheNewChoice)
{
    TestWorld world;
    ScriptedInput input(world);
    LocalConsentOptions options;
    // Consent itself stays not required, which shows that the privacy form opens its dialog on
    // this flag alone.
    options.privacyOptionsRequired = true;
    LocalConsentClient client(world.World(), options);
    client.Update({}, nullptr, nullptr);
    world.Step();
    Outcome outcome;
    client.ShowPrivacyOptionsForm(outcome.Callback());
    world.Step();
    ASSERT_TRUE(TapElement(world, input, "Choice0"));
    world.Step();
    EXPECT_EQ(outcome.said, "none");
    EXPECT_EQ(world->Preferences().GetString(LocalConsentClient::ChoiceKey), "personalised");
}

TEST(LocalConsentClient, OptionsComeFromTheSettings)
{
    const LocalConsentOptions read = LocalConsentOptions::FromSettings(
        R"({"local_consent": {"consent_required": true, "privacy_options_required": true,
            "update_error": "u", "form_error": "f"}})");
    EXPECT_TRUE(read.consentRequired);
    EXPECT_TRUE(read.privacyOptionsRequired);
    EXPECT_EQ(read.updateError, "u");
    EXPECT_EQ(read.formError, "f");
    EXPECT_FALSE(LocalConsentOptions::FromSettings("{}").consentRequired);
}
} // namespace
