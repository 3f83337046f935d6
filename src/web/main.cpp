// The game in a browser page. The page (page.js) reads the data folder in from IndexedDB,
// takes the save's lock and only then starts the program; the game folder (dat/, cg/) is
// part of the site.

#include "web/web_game.h"

int main() {
    verusora::web::WebGame game("/game", "/data");
    game.run();
    return 0;
}
