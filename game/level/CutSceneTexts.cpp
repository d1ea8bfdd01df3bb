// The story told over each level's cut scene. The texts are shown exactly as
// written here, trailing spaces included.
#include "game/level/CutSceneController.h"

// Supplies the words that the cut-scene controller types, looked up by current level and then by
// the number of the text. Level 0, for example, fills columns 0 and 1 and leaves 2 and 3 empty, so
// an event asking for those opens the box and types nothing. The row order must follow the level
// indexes, and the texts of a row the order in which the level's events ask for them. Typing adds
// one char at a time, so a multi-byte character would pass through the box half finished.
const std::array<std::array<std::string, CutSceneController::kTextsPerLevel>, GameContants::Total_Levels>
    CutSceneController::cutSceneTexts = {{
        {"Kill the king of the castle but before killing him kill all the guards!",
         "He is the master of the castle, they protect the master! ", "", ""},
        {"Kill all the guards!", "Hint 01 - You can jump and climb over the building by using wooden boxes! ",
         "Hint 02 - Use wooden box you can go inside the castle!",
         "To break the wall of fear and go inside the castle. Best of Luck!"},
        {"Kill the Captain guard because he protects the king!", "Kill the guards and save your friend!",
         "First you face the Captain guard because he has the key for lockup!", ""},
        {"Use ladder to move up on the wall and kill the guards!", "Go inside the building and collects the Magna Carta!",
         "", ""},
        {"Kill the Captain guards they are trying to make a plan for king escape!",
         "They are surrounding around the building.", "", ""},
        {"Finally you clear the ground area. Now, your next mission is ready for you.",
         "Takeout all the guards and go inside the Royal area.", "", ""},
        {"Now you are in Royal area, becareful from enemies!",
         "He has the keys of Royal presioners, kill and got the key!", "Priest is waiting for your help!", ""},
        {"The Priest is comming with you but he can not support you in fighting!", "This is secret room of castle!", "",
         ""},
        {"Climb over the wall and go inside the Golden Royal area. Takeout all the Royal guards!",
         "He is the Royal Captain guard, kill him to get access of King!", "", ""},
        {"Its time to say - Do or Die!", "", "", ""},
    }};
