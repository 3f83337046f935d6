// The game in a browser page. The program builds its windows while the page (page.js) reads
// the data folder in from IndexedDB and takes the save's lock; the game folder (dat/, cg/) is
// part of the site.

#include "web/web_game.h"

int main() {
    verusora::web::WebGame game("/game", "/data");
    game.run();
    return 0;
}
