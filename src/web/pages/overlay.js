// The overlay page: a lower third of the clock, the bank, the player asked and
// the chain's level while a round runs, over a transparent ground, or over the
// solid colour that ?background= names (a colour name, or hex digits with or
// without "#"); between rounds only an announcement, the verdict or a
// farewell, and nothing at all once it is over.
'use strict';

(function () {
  const part = (id) => document.getElementById(id);
  const background = new URLSearchParams(location.search).get('background');
  if (background) {
    let colour = null;
    if (/^#?([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$/.test(background))
      colour = background.startsWith('#') ? background : '#' + background;
    else if (/^[a-zA-Z]{3,24}$/.test(background))
      colour = background;
    if (colour && CSS.supports('color', colour)) {
      document.documentElement.style.backgroundColor = colour;
      document.body.style.backgroundColor = colour;
      document.body.classList.add('keyed');
    }
  }

  followShow((scene) => {
    document.body.dataset.stage = scene.stage;
    const clock = part('clock');
    setText(clock, scene.clock);
    clock.classList.toggle('warning', scene.clockWarning);
    setText(part('paused'), scene.clockPaused ? 'paused' : '');
    setText(part('bank'), scene.bank);
    setText(part('player'), scene.player);
    setText(part('level'), scene.litRung >= 0 ? scene.chain[scene.litRung] : '£0');
    setLines(part('message'), scene.stage === 'round' ? [] : scene.messageLines);
  });
})();
