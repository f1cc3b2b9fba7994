// The map list as the player uses it: typed names are lower-cased, only listed maps play, only good
// names open the editor and only while no multiplayer game runs, damaged maps are listed as damaged and
// can be deleted, and deleting asks first.

#include "tests/game/editor/EditorGameFixture.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/editor/MapEditorDialog.hpp"
#include "engine/ui/InputField.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <array>

namespace {

// A sound map of one layer: x from 0 to 1 and y from 0 to 0 make two cells, hence two tile values.
constexpr const char* A_MAP = R"({"m_mapName":null,"m_tilemapGroupData":[{"m_name":"Ground","m_minX":0,"m_minY":0,)"
                              R"("m_maxX":1,"m_maxY":0,"m_tiles":[0,0]}]})";

class MapEditorDialogTest : public EditorGameFixture {
protected:
    MapEditorDialogTest() {
        m_engine.scenes().LoadScene("Home");
        Frames(3);
    }
    // Maps a test wants listed are written before this call; the two frames let the dialog come up
    // before it is used.
    MapEditorDialog& Open() {
        MapEditorDialog& dialog = *DialogSystem::Instance()->GetDialog<MapEditorDialog>();
        dialog.Show();
        Frames(2);
        return dialog;
    }
    // Sets the field's text directly instead of sending key events. The tests read the buttons
    // right after it with no frame between, so the dialog has to react to the text change at once.
    static void Type(MapEditorDialog& dialog, const std::string& text) { dialog.m_textField->setText(text); }
    static bool CanEdit(const MapEditorDialog& dialog) { return dialog.m_editButton->interactable(); }
    static bool CanPlay(const MapEditorDialog& dialog) { return dialog.m_playButton->interactable(); }
    // Falls back to an empty string, so an empty result means that no map was handed to the
    // editor.
    static std::string EditorMail() { return Mail::GetPackage<std::string>("MapEditor", MailKeys::MAP_PATH, ""); }
    static PopupDialog& Popup() { return *DialogSystem::Instance()->GetDialog<PopupDialog>(); }
};

TEST_F(MapEditorDialogTest, TypedNamesAreLowerCasedAndOnlyListedNamesPlay) {
    WriteMap("castle", A_MAP);
    WriteMap("Upper", A_MAP);
    MapEditorDialog& dialog = Open();
    // Capitals sort before small letters, so "Upper" comes first.
    EXPECT_EQ(dialog.MapsList(), (std::vector<std::string>{"Upper", "castle"}));

    Type(dialog, "CaStLe");
    EXPECT_TRUE(CanPlay(dialog));
    // Listed under its own name, but a typed name is lower-cased before it is looked up.
    Type(dialog, "Upper");
    EXPECT_FALSE(CanPlay(dialog));
    Type(dialog, " ");
    EXPECT_FALSE(CanEdit(dialog));

    Type(dialog, "New Tower");
    EXPECT_TRUE(CanEdit(dialog));
    EXPECT_FALSE(CanPlay(dialog));
    dialog.OnEditClicked();
    // The space inside the name is kept and only the case changes; no such file has to exist for
    // the editor to open.
    EXPECT_EQ(EditorMail(), "Maps/new tower.map");
    EXPECT_FALSE(dialog.IsActive());
    // Forty frames of 0.02 seconds give the scene change 0.8 seconds to finish.
    Frames(40);
    EXPECT_EQ(ActiveScene(), "MapEditor");
}

TEST_F(MapEditorDialogTest, ANameThatCouldLeaveTheFolderIsRefusedWithTheReason) {
    MapEditorDialog& dialog = Open();
    // The last name holds a real tab character, as \t is an escape here, so control characters are
    // refused as well as separators and dots.
    const std::array<const char*, 5> refused{"../data", "a/b", "a\\b", "..", "tab\there"};
    for (const char* name : refused) {
        Type(dialog, name);
        dialog.OnEditClicked();
        EXPECT_TRUE(dialog.IsActive()) << name;
        EXPECT_FALSE(dialog.m_messageText->text().empty()) << name;
        EXPECT_EQ(EditorMail(), "") << name;
    }
    // Taken from the Maps folder, "../data" would have ended up here, one level above it.
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "data.map"));
}

// The file's JSON breaks off in the middle of an entry. The dialog still lists it by its file
// name, so that the player can find it and delete it.
TEST_F(MapEditorDialogTest, ADamagedMapIsListedCannotBePlayedAndIsDeletedOnlyAfterOk) {
    WriteMap("broken", "{\"m_tilemapGroupData\": [{\"m_name\": ");
    MapEditorDialog& dialog = Open();
    ASSERT_EQ(dialog.MapsList(), (std::vector<std::string>{"broken"}));
    Type(dialog, "broken");
    EXPECT_FALSE(CanPlay(dialog));
    // Calls the handler although the button is off: the handler has to refuse by itself and not
    // lean on the button's state.
    dialog.OnPlayClicked();
    Frames(40);
    EXPECT_EQ(ActiveScene(), "Home");

    dialog.OnDeleteClicked();
    Frames(2);
    ASSERT_TRUE(Popup().IsActive());
    // Cancelling must leave the file alone; only the second round, answered with OK, removes it.
    Popup().OnCancelClicked();
    Frames(20);
    EXPECT_TRUE(std::filesystem::exists(MapFile("broken")));

    dialog.OnDeleteClicked();
    Frames(2);
    Popup().OnOkClicked();
    Frames(20);
    EXPECT_FALSE(std::filesystem::exists(MapFile("broken")));
    // The dialog was not reopened, so the deletion itself has to refresh the list.
    EXPECT_TRUE(dialog.MapsList().empty());
}

// The fixture starts the network offline; hosting on top of that turns editing off, while the same
// listed name stays playable and leads to the test scene.
TEST_F(MapEditorDialogTest, WhileHostingMapsPlayButAreNotEdited) {
    WriteMap("castle", A_MAP);
    ASSERT_TRUE(m_network->ZetStartHost());
    Frames(10);
    MapEditorDialog& dialog = Open();
    Type(dialog, "castle");
    EXPECT_FALSE(CanEdit(dialog));
    EXPECT_TRUE(CanPlay(dialog));
    dialog.OnPlayClicked();
    Frames(40);
    EXPECT_EQ(ActiveScene(), "MapTest");
}

} // namespace
